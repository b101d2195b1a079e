// A key typed into a clue list, to the grid canvas repainted on screen: the whole path a solver
// waits for on every keystroke (key handler, full grid redraw, canvas paint), on the largest
// puzzle in a 1728 x 972 window.
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/PlayerWnd.h"
#include "puzzle/Globals.h"
#include "texts/App.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Counts the grid canvas's paints, so a measurement ends when the new grid is on screen.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// 25 x 20 cells, every one a letter: 20 Across words of 25 letters and 25 Down words of 20.
void loadFullPuzzle()
{
    Globals::xzone = 25;
    Globals::yzone = 20;
    const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    for (qint64 r = 1; r <= 20; ++r) {
        for (qint64 c = 1; c <= 25; ++c)
            Globals::letter(c, r) = alphabet.mid((c + r) % 25, 1);
    }
    qint64 w = 0;
    const auto place = [&w](qint64 direction, qint64 x, qint64 y, qint64 length) {
        ++w;
        QString answer;
        for (qint64 k = 0; k < length; ++k)
            answer += Globals::letter(direction == 2 ? x + k : x, direction == 2 ? y : y + k);
        Globals::list(w) = answer;
        Globals::listd(w) = direction;
        Globals::listx(w) = x;
        Globals::listy(w) = y;
        Globals::clist(w) = u"Clue number %1, long enough to fill its row"_s.arg(w);
    };
    for (qint64 r = 1; r <= 20; ++r)
        place(2, 1, r, 25);
    for (qint64 c = 1; c <= 25; ++c)
        place(1, c, 1, 20);
    Globals::totalwords = w;
    Globals::wcnt = w;
}

PlayerWnd &window()
{
    static PlayerWnd *shown = [] {
        QStandardPaths::setTestModeEnabled(true);
        Globals::initialise();
        PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
        App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
        PlayerWnd::availableArea = [] { return QRect(0, 0, 1920, 1080); };
        PlayerWnd &wnd = PlayerWnd::get();
        wnd.show();
        loadFullPuzzle();
        wnd.showclues();
        QCoreApplication::processEvents();
        return &wnd;
    }();
    return *shown;
}

// Sends one key to the Across list and runs the event loop until the canvas has painted.
void keyToScreen(PlayerWnd &wnd, PaintCounter &counter, int key, const QString &text)
{
    const int before = counter.paints;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(wnd.AcrossLBox(), &press);
    while (counter.paints == before)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_LetterToRepaintedGrid(benchmark::State &state)
{
    PlayerWnd &wnd = window();
    PaintCounter counter;
    wnd.Canvas1()->installEventFilter(&counter);
    wnd.AcrossLBox()->selectRowByCode(0);
    for (auto _ : state) {
        if (wnd.letterlength >= wnd.answerlength) {
            state.PauseTiming();
            wnd.AcrossLBox()->selectRowByCode(0); // the word is full: start it again
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        keyToScreen(wnd, counter, Qt::Key_Q, u"q"_s);
    }
    state.SetLabel(QStringLiteral("window %1x%2, grid canvas %3x%4")
                       .arg(wnd.width())
                       .arg(wnd.height())
                       .arg(wnd.Canvas1()->width())
                       .arg(wnd.Canvas1()->height())
                       .toStdString());
    wnd.Canvas1()->removeEventFilter(&counter);
}
BENCHMARK(BM_LetterToRepaintedGrid)->Unit(benchmark::kMillisecond);

// An arrow key selects the next clue: redraw, cursor mark, repaint.
void BM_ArrowToRepaintedGrid(benchmark::State &state)
{
    PlayerWnd &wnd = window();
    PaintCounter counter;
    wnd.Canvas1()->installEventFilter(&counter);
    bool down = true;
    for (auto _ : state) {
        keyToScreen(wnd, counter, down ? Qt::Key_Down : Qt::Key_Up, QString());
        down = !down;
    }
    wnd.Canvas1()->removeEventFilter(&counter);
}
BENCHMARK(BM_ArrowToRepaintedGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlayerWnd::release();
    return 0;
}
