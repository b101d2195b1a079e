#include "printing/ScoreReport.h"

#include "printing/FileOutput.h"
#include "printing/PainterGraphics.h"
#include "printing/Printer.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"
#include "texts/Dialogs.h"

#include <QPrinter>

qint64 Printing::printScoreReport(const ScoreSheet &sheet, QWidget *parent)
{
    QPrinter printer;
    preparePrinter(printer);
    printer.setDocName(documentName(sheet.title, sheet.currentfile));
    // Asked until a page setup has been confirmed, here or through File > Page Setup; a
    // cancelled one prints on the default setup and asks again next time.
    if (Globals::settings.isEmpty() && Dialogs::current().pageSetupDialog(printer, nullptr))
        Globals::settings = Puzzle::pageSetupString(printer.pageLayout());
    if (!Globals::settings.isEmpty()) {
        QPageLayout layout = printer.pageLayout();
        if (Puzzle::readPageSetup(Globals::settings, layout))
            printer.setPageLayout(layout);
    }
    // Qt's dialog offers a page range whatever it is told, so the report prints the range
    // chosen, as the crossword printout does.
    PrintDialogSpec spec;
    spec.parent = parent;
    spec.pageRange = true;
    if (!Dialogs::current().printDialog(printer, spec))
        return 0;
    preparePrinter(printer);
    FileOutput output(printer);
    if (!output.error().isEmpty()) {
        reportPrintFailure(output.error());
        return 0;
    }
    qint64 bottom = 0;
    std::shared_ptr<const PrintOutcome> outcome;
    {
        PainterGraphics g(output.device(), printer);
        outcome = g.outcome();
        bottom = drawScoreReport(g, sheet);
    } // the job ends with its context
    const QString failure = output.finish(*outcome, false);
    if (!failure.isEmpty())
        reportPrintFailure(failure);
    return bottom;
}
