#include "printing/ReportTemplate.h"

Printing::ReportTemplate::~ReportTemplate()
{
    myPage.reset(); // ends the job while its printer still exists
}

void Printing::ReportTemplate::Run(bool withDialog, QWidget *parent)
{
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(QString());
    myPage.reset();
    myPage = withDialog ? myPrinter->StartPrintingWithDialog(parent) : myPrinter->StartPrinting();
    layout();
    // The job ends with its page; only then can a printout to a file be checked and moved.
    myPage.reset();
    myPrinter->finishOutput();
}

void Printing::ReportTemplate::runOn(std::unique_ptr<Graphics> g, qint64 height, qint64 width)
{
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(QString());
    myPage.reset();
    myPage = myPrinter->startPrintingOn(std::move(g), height, width);
    layout();
}

void Printing::ReportTemplate::layout()
{
    if (!myPage)
        return;
    Event_DefineMargins();
    Event_DefineHeaders();
    Event_DefineFooters();
    Event_DefineColumns();
    Event_DrawTitle();
    myPage->NextLine(2.0);
    Event_DrawBody();
    myPrinter->EndPrinting();
}
