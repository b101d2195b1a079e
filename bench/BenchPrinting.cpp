// The crossword printout of a full puzzle (25 x 20, 200 clues) to a PDF file, through the
// whole job: dialog answer, page model, grid, clue columns, PDF writing.
#include "../tests/printing/LongPuzzle.h"
#include "BenchSupport.h"
#include "PdfDialogs.h"
#include "printing/CrosswordReport.h"
#include "puzzle/Globals.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

void crosswordToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    PdfDialogs dialogs(dir.filePath(QStringLiteral("puzzle.pdf")));
    Globals::initialise();
    LongPuzzle::make(100, 100, LongPuzzle::kWrappingPadding);
    Globals::Puzzletitle = QStringLiteral("Harbour Words");
    Globals::instructions = QStringLiteral("Fill in the grid");
    Globals::printclues = true;
    Globals::printborder = true;
    Globals::wordlisttype = 1;
    Globals::phints = 2;
    QuietView view;
    for (qint64 c = 1; c <= 25; ++c)
        for (qint64 r = 1; r <= 20; ++r)
            Globals::pletter(c, r) = (c + r) % 3 == 0 ? Globals::letter(c, r) : QString();
    for (auto _ : state)
        Printing::printCrossword(view);
}
BENCHMARK(crosswordToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
