#include "printing/ReviewPageFrame.h"

#include "printing/Graphics.h"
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
    g.setTextSize(32);
    g.setForeColor(headingColour(Globals::HeaderColour));
    g.setUnderline(true);
    g.drawString(title, (width - g.stringWidth(title)) / 2, 43);
    g.setUnderline(false);

    g.setTextFont(u"Times"_s);
    g.setTextSize(12);
    g.setForeColor(headingColour(Globals::InstructionColour));
    const QString line = instructions + u" (Page "_s + QString::number(page) + u")"_s;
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
