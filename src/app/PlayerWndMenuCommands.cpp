/*
 * Handles page setup, printing, the two speech items and the web links of the menus. Page setup
 * loads the layout kept in Globals::settings into a printer and shows the dialog. It stores the
 * layout back as a string only when the dialog returns true. Both speech items show the same
 * notice and then check the item chosen.
 */
#include "app/PlayerWnd.h"

#include "app/WebAddresses.h"

#include "printing/PrintOptions.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/MessageBoxes.h"

#include <QAction>
#include <QDesktopServices>
#include <QPrinter>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool openPage(const QString &path)
{
    // Returns true whether or not the page opens.
    QDesktopServices::openUrl(QUrl(WebAddresses::kWebSite + path));
    return true;
}

} // namespace

bool PlayerWnd::_FilePageSetUp_Action()
{
    QPrinter printer;
    QPageLayout layout = printer.pageLayout();
    // A stored layout that cannot be read leaves the printer's default.
    if (Puzzle::readPageSetup(Globals::settings, layout))
        printer.setPageLayout(layout);
    if (Dialogs::current().pageSetupDialog(printer, this))
        Globals::settings = Puzzle::pageSetupString(printer.pageLayout());
    return true;
}

bool PlayerWnd::_FilePrint_Action()
{
    if (Globals::totalwords <= 0) {
        Globals::MessageOk(App::kErrorAlert(QString()), App::kErrorAlert24(QString()), QString());
        return true;
    }
    // Printing goes ahead only when the options box returns true.
    if (Printing::askPrintOptions(this, App::kInstruct()))
        PrintGPage();
    return true;
}

bool PlayerWnd::_SpeakCluesOff_Action()
{
    Globals::MessageOk(App::kErrorAlert(QString()), App::kWindowsUsers(QString()), QString());
    SpeakCluesOff()->setChecked(true);
    SpeakCluesOn()->setChecked(false);
    return true;
}

bool PlayerWnd::_SpeakCluesOn_Action()
{
    Globals::MessageOk(App::kErrorAlert(QString()), App::kWindowsUsers(QString()), QString());
    SpeakCluesOn()->setChecked(true);
    SpeakCluesOff()->setChecked(false);
    return true;
}

bool PlayerWnd::_HelpPuzzleDownloads_Action(qint64 index)
{
    // Every index opens the same downloads page.
    Q_UNUSED(index)
    return openPage(u"/PuzzleDownloads.html"_s);
}

bool PlayerWnd::_HelpWebSite_Action()
{
    return openPage(u"/QL7_Player.html"_s);
}

bool PlayerWnd::_HelpCrosswordQuorlin_Action()
{
    return openPage(u"/QL_Creator_2.html"_s);
}
