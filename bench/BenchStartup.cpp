// From asking for the main window to its first painted grid: building the window, its open
// event (geometry file, display reset, placeholder grid), showing it and the first paint.
#include "BenchSupport.h"
#include "app/Canvas.h"
#include "app/PlayerWnd.h"
#include "app/Resizer.h"
#include "puzzle/Globals.h"
#include "texts/App.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

namespace {

void startupToFirstPaint(benchmark::State &state)
{
    PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
    App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
    for (auto _ : state) {
        Globals::initialise();
        bool painted = false;
        QElapsedTimer clock;
        clock.start();
        PlayerWnd &window = PlayerWnd::get();
        Canvas *canvas = window.Canvas1();
        const auto paint = canvas->onPaint;
        canvas->onPaint = [&](QPainter &g) {
            paint(g);
            painted = true;
        };
        window.show();
        while (!painted && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);

        PlayerWnd::release();
        resizer::forgetAll();
    }
}
BENCHMARK(startupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return runBenchmarks<QApplication>(argc, argv);
}
