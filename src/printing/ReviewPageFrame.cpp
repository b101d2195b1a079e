#include "printing/ReviewPageFrame.h"

#include "printing/Graphics.h"
#include "printing/TextFit.h"
#include "puzzle/Globals.h"

using namespace Qt::StringLiterals;

namespace {

QColor printColour(const QColor &configured)
{
    return Globals::printpuzzcolour ? configured : QColor(Qt::black);
}

// Title and instructions stay black while a solution is printed.
QColor headingColour(const QColor &configured)
{
    return Globals::solution != 0 ? QColor(Qt::black) : printColour(configured);
}

// The frame's outer right edge (it starts at 1, W - 30 wide).
double frameRight(const Printing::Graphics &g)
{
    return 1 + g.width() - 30;
}

void drawFrame(Printing::Graphics &g)
{
    g.setForeColor(printColour(Globals::BorderColour));
    if (Globals::borderthickness >= 0 && Globals::borderthickness <= 3) {
        g.setPenWidth(int(Globals::borderthickness) + 1);
        g.setPenHeight(int(Globals::borderthickness) + 1);
    }
    g.drawRoundRect(1, 1, g.width() - 30, g.height() - 50, 20, 20);
    g.setPenWidth(1);
    g.setPenHeight(1);
}

} // namespace

void Printing::printborder2(Graphics &g, qint64 page, const QString &title,
                            const QString &instructions)
{
    if (Globals::printborder)
        drawFrame(g);
    const double width = g.width();
    g.setTextFont(Globals::titlefont);
    g.setForeColor(headingColour(Globals::HeaderColour));
    g.setUnderline(true);
    // From 32 points down to 12 until it fits W - 70, inside the frame; only then cut.
    const QString shownTitle = shrinkToFit(g, title, width - 70, 32, 12);
    g.drawString(shownTitle, (width - g.stringWidth(shownTitle)) / 2, 43);
    g.setUnderline(false);

    g.setTextFont(u"Times"_s);
    g.setTextSize(12);
    g.setForeColor(headingColour(Globals::InstructionColour));
    const QString number = u" (Page "_s + QString::number(page) + u")"_s;
    QString line = instructions + number;
    // A line too wide to centre starts at 20; it ends by W - 20, or 10 dots inside the frame's
    // right edge (its widest pen and 6 clear), its instructions cut before the page number.
    const double room = (Globals::printborder ? frameRight(g) - 10 : width - 20) - 20;
    if (g.stringWidth(line) > room)
        line = cutToWidth(g, instructions, room - g.stringWidth(number)) + number;
    g.drawString(line, centredLineX(g, line), 60 + g.textHeight() / 2);
    g.setForeColor(printColour(Globals::WordlistColour));
}

double Printing::centredLineX(const Graphics &g, const QString &text)
{
    const double width = g.stringWidth(text);
    if (qint64(width) > g.width() - 70)
        return 20;
    return double(qint64((g.width() - 30 - width) / 2));
}

double Printing::frameBottom(const Graphics &g)
{
    return 1 + g.height() - 50;
}
