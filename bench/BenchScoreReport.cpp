// The score report with a review list of 100 wrong words: laying it out on a recording context,
// and printing it to a PDF file as the print dialog's "Print to File" does.
#include "BenchSupport.h"
#include "PdfDialogs.h"
#include "printing/RecordingGraphics.h"
#include "printing/ScoreReport.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

Printing::ScoreSheet hundredWrong()
{
    Printing::ScoreSheet sheet;
    sheet.correct = 100;
    sheet.totalwords = 200;
    sheet.percent = 50;
    sheet.adjust = 47;
    sheet.reporttype = 2;
    sheet.playername = u"Jane Smith"_s;
    sheet.peeks = 1;
    sheet.gtime = u"75:30"_s;
    sheet.title = u"Birds of the world"_s;
    sheet.instructions = u"Instructions: Fill in each answer by using the clues below."_s;
    for (int k = 1; k <= 100; ++k)
        sheet.reviewclues
            << u"A clue of some length, as puzzles give them, for word %1 (%2)"_s.arg(k).arg(
                   k % 20 + 1);
    return sheet;
}

void BM_ScoreReportLayout(benchmark::State &state)
{
    Globals::initialise();
    const Printing::ScoreSheet sheet = hundredWrong();
    for (auto _ : state) {
        Printing::RecordingGraphics g;
        benchmark::DoNotOptimize(Printing::drawScoreReport(g, sheet));
    }
}

// Through the score report's own print command: the print dialog's answer, the PDF writer on
// its atomic file, the commit.
void BM_ScoreReportToPdf(benchmark::State &state)
{
    Globals::initialise();
    Globals::printborder = true;
    // Letter, kept for the run as a confirmed page setup is, so no page-setup dialog shows.
    Globals::settings = Puzzle::pageSetupString(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    const Printing::ScoreSheet sheet = hundredWrong();
    QTemporaryDir dir;
    PdfDialogs dialogs(dir.filePath(u"report.pdf"_s));
    for (auto _ : state)
        benchmark::DoNotOptimize(Printing::printScoreReport(sheet, nullptr));
}

} // namespace

BENCHMARK(BM_ScoreReportLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreReportToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
