#pragma once

#include "printing/Page.h"
#include "printing/Printer.h"
#include "printing/RecordingGraphics.h"

#include <algorithm>
#include <memory>

// A job on a recording context: a sheet of width x height dots, pages first..last.
struct RecordedJob
{
    explicit RecordedJob(double width = 612, double height = 792, qint64 first = 1,
                         qint64 last = std::numeric_limits<int>::max())
    {
        auto context = std::make_unique<Printing::RecordingGraphics>(width, height, first, last);
        g = context.get();
        log = context->log();
        page = printer.startPrintingOn(std::move(context), qint64(height), qint64(width));
    }

    // The margins and bands of the crossword printout.
    void useReportLayout()
    {
        page->TopMargin = 0.4;
        page->BottomMargin = 0.5;
        page->LeftMargin = 0.3;
        page->RightMargin = 0.3;
        page->Header.Height = 0.5;
        page->Footer.Height = 0.5;
    }

    Printing::Printer printer;
    Printing::RecordingGraphics *g = nullptr; // valid while the page holds it
    std::shared_ptr<Printing::Recording> log;
    std::unique_ptr<Printing::Page> page;
};

// The last sheet a recorded printout drew on.
inline qint64 lastSheet(const Printing::Recording &log)
{
    qint64 last = 0;
    for (const Printing::DrawCall &made : log.calls)
        last = std::max(last, made.sheet);
    return last;
}
