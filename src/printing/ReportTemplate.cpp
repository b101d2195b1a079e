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
