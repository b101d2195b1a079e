/*
 * Implements the page's geometry, font access and single-line drawing. Margins in inches are
 * multiplied by the printer's resolution, and the left and top are reduced by its offsets. Each
 * draw call hands a position and a width to the drawing context at CurrentLine. Every method
 * checks the context first, so after release() measurements return 0 and draws do nothing. The
 * instruction, picture and puzzle drawers centre on the whole sheet width rather than on the print
 * area.
 */
#include "printing/Page.h"

#include "printing/Printer.h"
#include "printing/TextFit.h"
#include "puzzle/Globals.h"

#include <cmath>

// Geometry and text placement. Every value is worked out in double precision and truncated
// toward zero once, so a margin changed during the layout moves everything drawn after it.

Printing::Page::Page(std::unique_ptr<Graphics> g, qint64 height, qint64 width, Printer &printer)
    : m_g(std::move(g))
    , mPrinter(printer)
    , mHeight(height)
    , mWidth(width)
{
}

Printing::Page::~Page() = default;

void Printing::Page::release()
{
    // A null context is what stopped() reports, and nothing is drawn after this.
    m_g.reset();
}

bool Printing::Page::stopped()
{
    // Aborts only when the printer has stopped printing and reports a cancel. The context is
    // aborted before release, so the job is discarded.
    if (m_g && !mPrinter.isPrinting() && mPrinter.cancelled()) {
        m_g->abort();
        release();
    }
    return !m_g;
}

double Printing::Page::H() const
{
    return double(mPrinter.HorizontalResolution());
}

double Printing::Page::V() const
{
    return double(mPrinter.VerticalResolution());
}

qint64 Printing::Page::PrintAreaLeft() const
{
    // Example: at 300 dots per inch, a 1-inch margin and a 50-dot offset give 300 - 50 = 250.
    return qint64(H() * LeftMargin - double(mPrinter.LeftOffset()));
}

qint64 Printing::Page::PrintAreaTop() const
{
    return qint64(V() * TopMargin - double(mPrinter.TopOffset()));
}

qint64 Printing::Page::PrintAreaWidth() const
{
    // Both margins come off the sheet, but the offsets do not. For example, a 2550-dot sheet at
    // 300 dpi with 1-inch margins leaves 1950.
    return qint64(double(mWidth) - H() * LeftMargin - H() * RightMargin);
}

qint64 Printing::Page::PrintAreaHeight() const
{
    return qint64(double(mHeight) - V() * TopMargin - V() * BottomMargin);
}

qint64 Printing::Page::HeaderBottom() const
{
    return qint64(V() * Header.Height + double(PrintAreaTop()));
}

qint64 Printing::Page::BodyBottom() const
{
    // The footer band and one more dot come off the bottom of the area, so FooterTop is BodyBottom
    // + 1.
    return qint64(double(PrintAreaTop() + PrintAreaHeight()) - V() * Footer.Height - 1.0);
}

qint64 Printing::Page::LineHeight() const
{
    if (!m_g)
        return 0;
    // Example: an ascent of 10 at Spacing 1.5 gives round(19.5) = 20.
    return qint64(std::round((m_g->textAscent() + 3.0) * Spacing));
}

bool Printing::Page::FontBold() const
{
    return m_g && m_g->bold();
}

void Printing::Page::setFontBold(bool on)
{
    if (m_g)
        m_g->setBold(on);
}

QString Printing::Page::FontName() const
{
    return m_g ? m_g->textFont() : QString();
}

void Printing::Page::setFontName(const QString &name)
{
    if (m_g)
        m_g->setTextFont(name);
}

qint64 Printing::Page::FontSize() const
{
    return m_g ? qint64(m_g->textSize()) : 0;
}

void Printing::Page::setFontSize(qint64 size)
{
    if (m_g)
        m_g->setTextSize(double(size));
}

bool Printing::Page::FontItalic() const
{
    return m_g && m_g->italic();
}

void Printing::Page::setFontItalic(bool on)
{
    if (m_g)
        m_g->setItalic(on);
}

bool Printing::Page::FontUnderline() const
{
    return m_g && m_g->underline();
}

void Printing::Page::setFontUnderline(bool on)
{
    if (m_g)
        m_g->setUnderline(on);
}

void Printing::Page::Draw(const QString &text, qint64 x, qint64 width, bool condense)
{
    if (!m_g)
        return;
    // A CurrentLine of 0 means nothing has been placed yet, so the first draw starts at the body's
    // first line.
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    m_g->drawString(text, double(x), double(CurrentLine), double(width), condense);
}

void Printing::Page::DrawLeft(const QString &text)
{
    Draw(text, PrintAreaLeft(), PrintAreaWidth(), true);
}

void Printing::Page::DrawCenter(const QString &text)
{
    if (!m_g)
        return;
    // Uses integer halves. With left 250, width 1950 and a text 401 wide, x = 250 + 975 - 200 =
    // 1025, and the width passed is what remains to the right edge.
    const qint64 x = PrintAreaLeft() + PrintAreaWidth() / 2 - qint64(m_g->stringWidth(text)) / 2;
    Draw(text, x, PrintAreaRight() - x, true);
}

void Printing::Page::DrawRight(const QString &text)
{
    if (!m_g)
        return;
    // Keeps two dots clear of the right edge.
    const qint64 x = qint64(double(PrintAreaRight()) - m_g->stringWidth(text) - 2.0);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Printing::Page::DrawCenterInstruct(const QString &text, qint64 room)
{
    if (!m_g)
        return;
    const double w = m_g->stringWidth(text);
    // Empty or zero-width text draws nothing and leaves CurrentLine where it is.
    if (w == 0)
        return;
    // The text stays inside the print area, and inside the frame when one is drawn.
    const qint64 inset = Globals::printborder ? kFrameInset : 0;
    const qint64 left = PrintAreaLeft() + inset;
    const qint64 right = PrintAreaRight() - inset;
    const double sheet = m_g->width();
    // Centred on the sheet, not on the print area. For example, a sheet 2550 wide and a text 800
    // wide give x = 875.
    const qint64 x = qint64(sheet) / 2 - qint64(w) / 2;
    if (x >= left && double(x) + w <= double(right)) {
        // The width passed runs to the sheet's right edge, while the advance measures the text 20
        // dots narrower.
        const qint64 width = qint64(sheet - double(x));
        Draw(text, x, width, true);
        CurrentLine = qint64(double(CurrentLine) + m_g->stringHeight(text, double(width - 20)));
    } else {
        // Four lines at most, fewer where the room under them is short.
        const qint64 width = right - left;
        QString shown = cutToLines(*m_g, text, double(width), kInstructionLines);
        // Tries three, then two, then one line until the wrapped height fits in room. One line is
        // kept even if it still overflows.
        for (int lines = kInstructionLines - 1;
             lines >= 1 && qint64(m_g->stringHeight(shown, double(width))) > room; --lines)
            shown = cutToLines(*m_g, text, double(width), lines);
        Draw(shown, left, width, false);
        CurrentLine = qint64(double(CurrentLine) + m_g->stringHeight(shown, double(width)));
    }
}

void Printing::Page::DrawCenterPic(qint64 columns, qint64 rows)
{
    if (!m_g || Globals::Clipart.isNull())
        return;
    const QImage &picture = Globals::Clipart;
    // Each cell is 20 dots. The picture is scaled to the grid's size and drawn 10 dots below
    // CurrentLine.
    const qint64 left = qint64(m_g->width()) / 2 - (columns * 20) / 2;
    m_g->drawPicture(picture, double(left), double(CurrentLine + 10), double(columns * 20),
                     double(rows * 20), 0, 0, picture.width(), picture.height());
}

void Printing::Page::DrawPuzzle(qint64 columns, qint64 rows)
{
    if (!m_g)
        return;
    const qint64 left = qint64((m_g->width() - double(columns * 20)) / 2);
    for (qint64 row = 0; row < rows; ++row)
        for (qint64 column = 0; column < columns; ++column)
            m_g->drawRect(double(left + column * 20), double(CurrentLine + 10 + row * 20), 21, 21);
}
