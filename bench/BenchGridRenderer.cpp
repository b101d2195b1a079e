// One full redraw of the grid picture, as every keystroke in the clue lists asks for.
#include "BenchSupport.h"
#include "grid/ClueNumbering.h"
#include "grid/GridRenderer.h"
#include "puzzle/Globals.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

// The largest grid, every cell a letter and every letter typed: 20 Across words of 25 letters
// and 25 Down words of 20.
void fullPuzzle(QuietView &view)
{
    // The grid is 25 columns by 20 rows, and every list and letter below is filled from this
    // initialised state.
    Globals::initialise();
    Globals::xzone = 25;
    Globals::yzone = 20;
    const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    for (qint64 r = 1; r <= 20; ++r) {
        for (qint64 c = 1; c <= 25; ++c) {
            // The letter is alphabet[(c + r) % 25]: cell (1, 1) gets index 2, "C", and cell (24,
            // 1) gets index 0, "A". Every cell holds a letter, and pletter copies it so every
            // letter counts as typed.
            Globals::letter(c, r) = alphabet.mid((c + r) % 25, 1);
            Globals::pletter(c, r) = Globals::letter(c, r);
        }
    }
    // Words 1 to 20 start at column 1 of each row with listd 2; words 21 to 45 start at row 1 of
    // each column with listd 1, so totalwords ends at 45.
    qint64 w = 0;
    for (qint64 r = 1; r <= 20; ++r) {
        ++w;
        Globals::listd(w) = 2;
        Globals::listx(w) = 1;
        Globals::listy(w) = r;
    }
    for (qint64 c = 1; c <= 25; ++c) {
        ++w;
        Globals::listd(w) = 1;
        Globals::listx(w) = c;
        Globals::listy(w) = 1;
    }
    Globals::totalwords = w;
    // Numbering reads the word list, so it runs after totalwords is set.
    Grid::numberClues(view);
    Globals::currentcluenum = 1;
    view.plettercase = 1;
    view.playpick = 1;
}

// The puzzle, the picture and the surface are set up before the loop, so only paintGrid is timed;
// the two redraw variants differ from the plain one only in ratio (2.0) or in the 1024 x 768
// clipart with newbmp set.
void redraw(benchmark::State &state, qreal ratio, bool picture)
{
    QuietView view;
    fullPuzzle(view);
    if (picture) {
        QImage clipart(1024, 768, QImage::Format_RGB32);
        clipart.fill(QColor(120, 160, 90));
        Globals::Clipart = clipart;
        Globals::newbmp = 1;
    }
    const Grid::Surface surface{QSize(1728, 972), ratio, 1728, false, QImage()};
    for (auto _ : state) {
        // Painting goes into Globals::Buffpicture, and DoNotOptimize on its bits keeps the result
        // observable so the work is not dropped.
        Grid::paintGrid(Globals::Buffpicture, view, surface);
        benchmark::DoNotOptimize(Globals::Buffpicture.constBits());
    }
}

void BM_FullRedraw(benchmark::State &state)
{
    redraw(state, 1.0, false);
}
void BM_FullRedrawHighDensity(benchmark::State &state)
{
    redraw(state, 2.0, false);
}
void BM_FullRedrawWithPicture(benchmark::State &state)
{
    redraw(state, 1.0, true);
}

// No words are placed here: only the grid size and a 1024 x 1024 logo in the surface feed
// paintPlaceholder.
void BM_Placeholder(benchmark::State &state)
{
    QuietView view;
    Globals::initialise();
    Globals::xzone = 25;
    Globals::yzone = 20;
    QImage logo(1024, 1024, QImage::Format_ARGB32);
    logo.fill(QColor(30, 60, 90));
    const Grid::Surface surface{QSize(1728, 972), 1.0, 1728, false, logo};
    for (auto _ : state) {
        Grid::paintPlaceholder(Globals::Buffpicture, view, surface);
        benchmark::DoNotOptimize(Globals::Buffpicture.constBits());
    }
}

} // namespace

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRedrawHighDensity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRedrawWithPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Placeholder)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
