#pragma once

// The driver of a printed report: Run opens a print job (always from the platform's default
// printer setup, never the page-setup string kept for the score report), then raises the
// layout events in this order: DefineMargins, DefineHeaders, DefineFooters, DefineColumns,
// DrawTitle; moves the page two lines down; raises DrawBody; ends the job, which then goes to
// the printer (a printout to a file replaces its target only when written whole). A cancelled
// print dialog raises nothing. A job run on a context made elsewhere (runOn) ends when the
// report is destroyed.

#include "printing/Page.h"
#include "printing/Printer.h"

#include <memory>

class QWidget;

namespace Printing {

class ReportTemplate
{
public:
    virtual ~ReportTemplate();

    // withDialog: through the print dialog within parent; otherwise straight to the printer.
    virtual void Run(bool withDialog, QWidget *parent);
    // Runs the report on a drawing context made elsewhere (a recording one in tests), a sheet
    // of width x height dots.
    void runOn(std::unique_ptr<Graphics> g, qint64 height, qint64 width);

    std::unique_ptr<Printer> myPrinter; // declared first: the page refers to it
    std::unique_ptr<Page> myPage;

protected:
    // The events, raised in order on the open page; the job ends after them.
    void layout();

    virtual void Event_DefineMargins() {}
    virtual void Event_DefineHeaders() {}
    virtual void Event_DefineFooters() {}
    virtual void Event_DefineColumns() {}
    virtual void Event_DrawTitle() {}
    virtual void Event_DrawBody() {}
};

} // namespace Printing
