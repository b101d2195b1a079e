/*
 * Runs the print options window over a puzzle that is turned into a worksheet with the print
 * command's texts for the time being. The puzzle's kind, title and instructions are restored
 * unless the user confirms.
 */
#include "printing/PrintOptions.h"

#include "printing/PPrintWnd.h"
#include "puzzle/Globals.h"

using namespace Qt::StringLiterals;

bool Printing::askPrintOptions(QWidget *parent, const QString &instructions,
                               const std::optional<QString> &title)
{
    // The puzzle's own values are saved so that a cancel can put them back.
    const qint64 kind = Globals::worksheet;
    const QString ownTitle = Globals::Puzzletitle;
    const QString ownInstructions = Globals::instructions;
    Globals::worksheet = 1;
    if (title)
        Globals::Puzzletitle = *title;
    Globals::instructions = instructions;
    // Only OK clears it, so a window closed any other way counts as cancelled.
    Globals::ButtonPressed = u"Cancel"_s;
    PPrintWnd::instance(parent)->exec();
    // Anything but Cancel means OK was pressed, and the new texts are kept.
    if (Globals::ButtonPressed != u"Cancel"_s)
        return true;
    Globals::worksheet = kind;
    Globals::Puzzletitle = ownTitle;
    Globals::instructions = ownInstructions;
    return false;
}
