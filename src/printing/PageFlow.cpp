/*
 * Lays out clue columns and moves the page's lines and sheets. Columns sit side by side from the
 * print area's left edge. DrawColumn wraps text inside a column's pads on its list's running line:
 * columns 1 and 2 follow CurrentLineAcross, and 3 and 4 follow CurrentLineDown. NextLine advances
 * CurrentLine or, past the body's last line, emits the sheet and starts the next one, which
 * redraws the header, footer and frame. The Across and Down helpers use PrintAcross, PrintDown and
 * the completion flags to advance the shared line once per row of the two lists.
 */
#include "printing/Page.h"

#include "printing/Printer.h"
#include "puzzle/Globals.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Columns, running lines, the change of sheet within the page range, and the bands.

void Printing::Page::AddColumn(const QString &name, double width, double pad)
{
    // Inches become dots once, here. For example, 3.25 inches at 300 dpi is 975 dots.
    m_columns.append(Column(name, qint64(H() * width), qint64(H() * pad)));
}

bool Printing::Page::ColumnExists(qint64 n) const
{
    // Index 0 is the placeholder entry, so valid columns run from 1.
    return n >= 1 && n < m_columns.size();
}

void Printing::Page::RemoveColumn(qint64 n)
{
    if (ColumnExists(n))
        m_columns.removeAt(n);
}

qint64 Printing::Page::ColumnLeft(qint64 n) const
{
    qint64 left = PrintAreaLeft();
    // Sums the widths of the columns before n. For example, widths 900 and 1000 put column 3 at
    // left + 1900.
    for (qint64 i = 1; i < n; ++i)
        left += m_columns[i].Width;
    return left;
}

void Printing::Page::DrawColumn(qint64 n, const QString &text)
{
    if (!ColumnExists(n))
        return;
    const Column &c = m_columns[n];
    const qint64 columnLeft = ColumnLeft(n);
    const qint64 left = columnLeft + c.Pad;
    const qint64 right = columnLeft + c.Width - c.Pad;
    // Kept so that GetCluePosition and NextLineColumn measure at the width of the column drawn
    // last.
    ColumnWidthPixels = right - left;
    qint64 x = left;
    // Centred example: a text area from 100 to 1000 and a text 200 wide give x = 100 + 450 - 100 =
    // 450.
    if (c.Alignment == 1 && m_g)
        x = left + (right - left) / 2 - qint64(m_g->stringWidth(text)) / 2;
    else if (c.Alignment == 2 && m_g)
        // Clear of the column's left edge, where the rule between the lists runs, even when
        // that takes the text on into the pad of the column to its right.
        x = std::max(qint64(double(right) - m_g->stringWidth(text) - 2.0), left + kRuleGap);
    Draw1(text, x, right - left, false, n);
}

void Printing::Page::Draw1(const QString &text, qint64 x, qint64 width, bool condense, qint64 n)
{
    if (!m_g)
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    qint64 baseline = CurrentLine;
    // Columns 1 and 2 share the Across line and 3 and 4 the Down line. Any other column uses
    // CurrentLine.
    if (n == 1 || n == 2)
        baseline = CurrentLineAcross;
    else if (n == 3 || n == 4)
        baseline = CurrentLineDown;
    m_g->drawString(text, double(x), double(baseline), double(width), condense);
    // With two clue columns, the divider is redrawn after every string and reaches down to the
    // lower of the two running lines.
    if (Globals::cluecolumns == 2)
        DrawColumnLine(2);
}

void Printing::Page::DrawColumnLine(qint64 n)
{
    if (!Globals::printclues || n != 2 || !m_g || !ColumnExists(2))
        return;
    const qint64 x = ColumnLeft(2) + m_columns[2].Width;
    m_g->setPenWidth(1);
    m_g->setPenHeight(1);
    const qint64 bottom = std::max(CurrentLineAcross, CurrentLineDown);
    // On the first sheet the divider starts 10 dots above CurrentLine and is skipped while heading
    // is set. On later sheets it runs from the body top.
    if (m_pageNum == 1) {
        if (!heading)
            m_g->drawLine(double(x), double(CurrentLine - 10), double(x), double(bottom));
    } else {
        m_g->drawLine(double(x), double(BodyTop()), double(x), double(bottom));
    }
}

qint64 Printing::Page::GetCluePosition(const QString &text)
{
    ClueHeight = m_g ? qint64(m_g->stringHeight(text, double(ColumnWidthPixels))) : 0;
    return ClueHeight;
}

void Printing::Page::NextLine(double n)
{
    if (const std::optional<qint64> y = lineAfter(n)) {
        CurrentLine = *y;
        return;
    }
    Print();
    NextPage();
}

std::optional<qint64> Printing::Page::lineAfter(double n) const
{
    // Example: CurrentLine 1000, LineHeight 20 and n 1.5 give 1030. Beyond BodyLastLine, the
    // caller changes the sheet instead.
    const qint64 y = qint64(double(CurrentLine) + double(LineHeight()) * n);
    if (y > BodyLastLine())
        return std::nullopt;
    return y;
}

bool Printing::Page::fitsBody(qint64 line, qint64 height) const
{
    return height + line < BodyBottom() + 10;
}

bool Printing::Page::fitsWithNext(double n, qint64 height) const
{
    const std::optional<qint64> y = lineAfter(n);
    return y && fitsBody(*y, height);
}

qint64 Printing::Page::roomAbove(double n, qint64 below) const
{
    // The lowest allowed line is the tighter of BodyLastLine and `below` dots above BodyBottom.
    // The n lines of advance and the current line are subtracted from it.
    const qint64 lowest = std::min(BodyLastLine(), BodyBottom() - below);
    return lowest - qint64(double(LineHeight()) * n) - CurrentLine;
}

void Printing::Page::NextLineAColumn(const QString &)
{
    if (Globals::cluecolumns != 2)
        return;
    PrintAcross = false;
    // Advances the shared line only when the Down side has already cleared its flag or is
    // finished. Both flags are then set again for the next row.
    if (downcomplete || !PrintDown) {
        NextLine(1);
        PrintAcross = true;
        PrintDown = true;
    }
}

void Printing::Page::NextLineDColumn(const QString &)
{
    PrintDown = false;
    if (acrosscomplete || !PrintAcross) {
        NextLine(1);
        PrintAcross = true;
        PrintDown = true;
    }
}

void Printing::Page::NextLineColumn(const QString &which, const QString &text)
{
    if (Globals::cluecolumns != 2 || !m_g)
        return;
    if (which == u"Across"_s && PrintAcross) {
        AClueHeight = qint64(m_g->stringHeight(text, double(ColumnWidthPixels)));
        // Only the list whose flag is still set grows its running line, by the wrapped height at
        // the width of the column drawn last.
        CurrentLineAcross += AClueHeight;
    } else if (which == u"Down"_s && PrintDown) {
        DClueHeight = qint64(m_g->stringHeight(text, double(ColumnWidthPixels)));
        CurrentLineDown += DClueHeight;
    }
}

// The bands were drawn when the sheet began, so an emitted sheet is not decorated again.
void Printing::Page::Print()
{
    // stopped() may release the context on a cancel, so it is tested before any use of m_g.
    if (stopped() || !mPrinter.isPrinting())
        return;
    // Below the range's last page, a sheet is passed to nextPage only once the range's first page
    // is reached; earlier sheets are just cleared by NextPage. At or past the last page the
    // context is released, which ends the layout.
    if (m_pageNum < m_g->lastPage()) {
        if (m_pageNum >= m_g->firstPage()) {
            m_g->nextPage();
            // Lines restart 20 dots below the body's first line.
            CurrentLine = CurrentLineAcross = CurrentLineDown = BodyFirstLine() + 20;
        }
    } else {
        release();
    }
}

void Printing::Page::NextPage()
{
    if (stopped() || !mPrinter.isPrinting())
        return;
    // The sheet is cleared before its number rises, so each sheet starts blank.
    Erase();
    ++m_pageNum;
    m_g->setSheet(m_pageNum);
    DrawHeaderAndFooter();
    CurrentLine = CurrentLineAcross = CurrentLineDown = BodyFirstLine() + 20;
}

void Printing::Page::Erase()
{
    if (m_g)
        m_g->clearRect(0, 0, m_g->width(), m_g->height());
}

QString Printing::Page::ReplaceConstants(const QString &text) const
{
    QString replaced = text;
    // Every "*PageNumber*" becomes the current sheet number.
    return replaced.replace(u"*PageNumber*"_s, QString::number(m_pageNum));
}

void Printing::Page::useBandFont(const HeaderFooter &band)
{
    setFontName(band.FontName);
    setFontSize(band.FontSize);
    setFontBold(band.FontBold);
    setFontItalic(band.FontItalic);
    setFontUnderline(band.FontUnderline);
}

void Printing::Page::drawBand(const HeaderFooter &band, qint64 baseline)
{
    CurrentLine = baseline;
    DrawLeft(ReplaceConstants(band.TextLeft));
    DrawCenter(ReplaceConstants(band.TextCenter));
    DrawRight(ReplaceConstants(band.TextRight));
}

void Printing::Page::DrawHeaderAndFooter()
{
    if (!m_g || !Globals::printborder)
        return;
    // The caller's line and font are saved and restored, so drawing the bands leaves the body's
    // layout where it was.
    const qint64 line = CurrentLine;
    const QString name = FontName();
    const qint64 size = FontSize();
    const bool bold = FontBold();
    const bool italic = FontItalic();
    const bool underline = FontUnderline();
    DrawBorder(2);
    useBandFont(Header);
    // The header's baseline sits one ascent below the header top, and the footer's sits 9 dots
    // above the footer bottom.
    drawBand(Header, qint64(double(HeaderTop()) + m_g->textAscent()));
    useBandFont(Footer);
    drawBand(Footer, FooterBottom() - 9);
    CurrentLine = line;
    setFontName(name);
    setFontSize(size);
    setFontBold(bold);
    setFontItalic(italic);
    setFontUnderline(underline);
}

void Printing::Page::DrawBorder(qint64 pen)
{
    if (!m_g)
        return;
    m_g->setPenWidth(int(pen));
    m_g->setPenHeight(int(pen));
    m_g->setForeColor(QColor(0, 0, 0));
    // The frame's height runs 23 dots past FooterTop, so the frame encloses part of the footer
    // band.
    m_g->drawRoundRect(double(PrintAreaLeft()), double(HeaderTop()), double(PrintAreaWidth()),
                       double(FooterTop() - HeaderTop() + 23), 20, 20);
    m_g->setForeColor(QColor(255, 255, 255));
    // A white box 15 dots high, 100 dots in from each side and 15 dots below FooterTop, is filled
    // and then outlined in black.
    const double boxLeft = double(PrintAreaLeft() + 100);
    const double boxTop = double(FooterTop() + 15);
    const double boxWidth = double(PrintAreaWidth() - 200);
    m_g->fillRect(boxLeft, boxTop, boxWidth, 15);
    m_g->setPenWidth(1);
    m_g->setPenHeight(1);
    m_g->setForeColor(QColor(0, 0, 0));
    m_g->drawRect(boxLeft, boxTop, boxWidth, 15);
}

void Printing::Page::outlineBand(qint64 top, qint64 bottom)
{
    if (!m_g)
        return;
    const double left = double(PrintAreaLeft());
    const double right = double(PrintAreaRight());
    // Outlines the band across the full width of the print area with the context's current pen.
    m_g->drawLine(left, double(top), right, double(top));
    m_g->drawLine(left, double(top), left, double(bottom));
    m_g->drawLine(right, double(top), right, double(bottom));
    m_g->drawLine(left, double(bottom), right, double(bottom));
}

void Printing::Page::DEBUGDrawBodyMarginBorder(qint64)
{
    // The pen argument is not used.
    outlineBand(BodyTop(), BodyBottom());
}

void Printing::Page::DEBUGDrawFooterMarginBorder(qint64)
{
    outlineBand(FooterTop(), FooterBottom());
}

void Printing::Page::DEBUGDrawHeaderMarginBorder(qint64)
{
    outlineBand(HeaderTop(), HeaderBottom());
}
