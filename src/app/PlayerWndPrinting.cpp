/*
 * The window's printing members, each handing its work to the Printing routines with this window
 * or the given page, printer or painter; drawpgrid goes through Drawcrossword, so both draw the
 * same grid at the same offset.
 */
#include "app/PlayerWnd.h"

#include "printing/ClueColumns.h"
#include "printing/CrosswordReport.h"
#include "printing/PrintedGrid.h"
#include "printing/ReviewPageFrame.h"
#include "puzzle/Globals.h"

void PlayerWnd::PrintGPage()
{
    Printing::printCrossword(*this);
}

void PlayerWnd::drawpgrid(Printing::Graphics &g, qint64 x, qint64 y)
{
    Drawcrossword(g, x, y);
}

void PlayerWnd::Drawcrossword(Printing::Graphics &g, qint64 x, qint64 y)
{
    Printing::drawCrossword(g, *this, x, y);
}

void PlayerWnd::printcrossclues21(Printing::Page &page, Printing::Printer &printer)
{
    Printing::printCrossClues(page, printer);
}

void PlayerWnd::WordlistPuzzle1(Printing::Page &page, Printing::Printer &printer)
{
    Printing::wordlistPuzzle(page, printer);
}

// The border takes its title and instructions from the loaded puzzle's globals, read at the moment
// of printing.
void PlayerWnd::Printborder2(Printing::Graphics &g, qint64 page)
{
    Printing::printborder2(g, page, Globals::Puzzletitle, Globals::instructions);
}
