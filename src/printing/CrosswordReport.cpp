/*
 * Defines the crossword printout as a ReportTemplate whose event overrides set the margins, a
 * header with the current date and time, a footer with a fixed notice and a page token, and four
 * columns. They then draw the title, instructions, grid, clue headings, both clue lists and the
 * optional word list. The running positions CurrentLine, CurrentLineAcross and CurrentLineDown
 * carry the layout from one step to the next. Each drawing step returns early once the page has
 * stopped. printCrossword builds the report with a printer named after the puzzle and runs it
 * within the view's widget.
 */
#include "printing/CrosswordReport.h"

#include "printing/ClueColumns.h"
#include "printing/EventLoopYield.h"
#include "printing/PrintedGrid.h"
#include "printing/TextFit.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/App.h"

#include <QDateTime>
#include <QLocale>
#include <QPrinter>

using namespace Qt::StringLiterals;

QString Printing::footerNotice()
{
    return u"Printed with Crossword Quorlin Player"_s;
}

Printing::CrosswordReport::CrosswordReport(PlayerView &view)
    : m_view(view)
{
}

void Printing::CrosswordReport::Event_DefineMargins()
{
    myPage->TopMargin = 0.4;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.3;
    myPage->RightMargin = 0.3;
}

void Printing::CrosswordReport::Event_DefineHeaders()
{
    // Date and time are read once here; the five trailing spaces pad the right-hand text.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    myPage->Header.Height = 0.5;
    myPage->Header.FontSize = 9;
    myPage->Header.TextRight = locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
                               locale.toString(now.time(), QLocale::ShortFormat) + u"     "_s;
}

void Printing::CrosswordReport::Event_DefineFooters()
{
    myPage->Footer.Height = 0.5;
    // Eleven spaces separate the notice from the page text.
    myPage->Footer.TextCenter = footerNotice() + QString(11, u' ') + u"Page *PageNumber*"_s;
    myPage->Footer.FontSize = 9;
}

void Printing::CrosswordReport::Event_DefineColumns()
{
    // Columns 1 and 3 hold right-aligned clue numbers, and 2 and 4 the left-aligned texts.
    // printCrossClues and firstCluesHeight rely on this numbering and on cluecolumns being 2.
    Globals::cluecolumns = 2;
    Page &page = *myPage;
    page.AddColumn(QString(), 0.5, 0);
    page.column(1).Alignment = 2;
    page.AddColumn(App::kDAcrossClue(), 3.3, 0.1);
    page.column(2).Alignment = 0;
    page.AddColumn(QString(), 0.4, 0);
    page.column(3).Alignment = 2;
    page.AddColumn(App::kDDownClue(), 3.3, 0.1);
    page.column(4).Alignment = 0;
    // Both lists start at the shared current line until the body moves them below the grid.
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
}

void Printing::CrosswordReport::Event_DrawTitle()
{
    Page &page = *myPage;
    if (page.stopped())
        return;
    page.g()->setForeColor(QColor(0, 0, 0));
    page.DrawHeaderAndFooter();
    page.g()->setBold(true);
    page.g()->setUnderline(true);
    // From 30 points down to 12 until it fits the print area; only then cut.
    page.DrawCenter(
        shrinkToFit(*page.g(), Globals::Puzzletitle, double(page.PrintAreaWidth()), 30, 12));
    page.setFontSize(10);
    page.setFontBold(false);
    page.g()->setUnderline(false);
    page.g()->setForeColor(QColor(0, 0, 0));
    page.NextLine(2.0);
    if (!Globals::instructions.isEmpty()) {
        // The grid begins 20 dots above the line two lines under the instructions, and ends
        // above the body's bottom: the instructions take no more lines than leave it that room.
        const qint64 room = page.roomAbove(2.0, printedGridHeight() - 20);
        page.setFontItalic(true);
        page.DrawCenterInstruct(Globals::instructions, room);
        page.setFontItalic(false);
    }
}

void Printing::CrosswordReport::Event_DrawBody()
{
    Page &page = *myPage;
    if (page.stopped())
        return;
    // Centres a 500-dot span on the sheet, 3 dots further left when newbmp is 1: a 612-dot sheet
    // gives x = 56, or 53.
    const qint64 x = qint64((page.g()->width() - 500) / 2 - (Globals::newbmp == 1 ? 3 : 0));
    drawCrossword(*page.g(), m_view, x, page.CurrentLine - 20);
    // Moves below the grid by 20 dots for each unit of Globals::yzone; the grid itself was drawn
    // from 20 dots above the line.
    page.CurrentLine += 20 * Globals::yzone;
    page.CurrentLineAcross = page.CurrentLine;
    page.CurrentLineDown = page.CurrentLine;
    if (Globals::printclues) {
        page.setFontSize(14);
        page.setFontBold(false);
        // The clues begin two heading lines under the headings. Headings under which the first
        // clue of either list does not fit whole go on to the next sheet, with their clues.
        if (!page.fitsWithNext(2.0, firstCluesHeight(page))) {
            // Emits the current sheet before starting the next, so the headings and first clues
            // open a fresh sheet.
            page.Print();
            page.NextPage();
            if (page.stopped())
                return;
        }
        page.setFontBold(true);
        page.setFontUnderline(true);
        page.heading = true;
        // Draws each column's name from column 1, so the number columns print their empty names
        // and the text columns print the Across and Down headings.
        for (qint64 i = 1; i < page.Columns().size(); ++i) {
            page.DrawColumn(i, page.column(i).Name);
            yieldToEventLoop();
        }
        page.heading = false;
        page.setFontUnderline(false);
        page.setFontBold(false);
        page.NextLine(2.0);
        // printCrossClues expects both running lines at CurrentLine and both lists open on entry.
        page.CurrentLineAcross = page.CurrentLine;
        page.CurrentLineDown = page.CurrentLine;
        page.PrintAcross = true;
        page.PrintDown = true;
        printCrossClues(page, *myPrinter);
    }
    // The word list follows only for worksheet types 1 and 12, and only when printwordlist is set.
    if (Globals::printwordlist && (Globals::worksheet == 1 || Globals::worksheet == 12))
        wordlistPuzzle(page, *myPrinter);
}

void Printing::printCrossword(PlayerView &view)
{
    CrosswordReport report(view);
    report.myPrinter = std::make_unique<Printer>(QString());
    // The job's document name is built from the puzzle title and the current file.
    report.myPrinter->setup().setDocName(documentName(Globals::Puzzletitle, Globals::currentfile));
    report.Run(true, view.widget());
}
