#include "printing/ScoreReport.h"

#include "printing/PainterGraphics.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"
#include "texts/Dialogs.h"

#include <QPrinter>

qint64 Printing::printScoreReport(const ScoreSheet &sheet, QWidget *parent)
{
    QPrinter printer;
    preparePrinter(printer);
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
    PainterGraphics g(printer);
    return drawScoreReport(g, sheet);
}
