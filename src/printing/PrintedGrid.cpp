/*
 * Draws the crossword grid for a printout and reports how tall it is, working from the puzzle's
 * globals and the player's view. drawCrossword sets the scale, renumbers the clues and lays the
 * clip art under the grid. It then walks the rows and columns with drawCell, which picks block,
 * shape, shadow, outline, number and letter for each cell. drawCellLetter places one letter, and
 * showsHint decides whether an untyped solution letter appears.
 */
#include "printing/PrintedGrid.h"

#include "grid/ClueNumbering.h"
#include "printing/EventLoopYield.h"
#include "printing/Graphics.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/ErrorReport.h"
#include "texts/Failures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kShapeBlue(89, 141, 217);
const QColor kShadow(50, 50, 50);

struct Scale
{
    double x = 1.0;
    double y = 1.0;
};

void drawCellLetter(Printing::Graphics &g, const QString &letter, double cx, double cy, Scale scale,
                    bool upperCase)
{
    const bool scaled = Globals::scaletofit != 0;
    g.setTextFont(Globals::puzzlefont);
    // A scaled text size is passed through float before use.
    g.setTextSize(scaled ? double(float(10 * scale.x)) : 10.0);
    const qint64 h = qint64(g.stringHeight(letter, 30) - (scaled ? 2 : 1));
    const QString shown = upperCase ? letter.toUpper() : letter.toLower();
    const double w = g.stringWidth(shown);
    g.setForeColor(kBlack);
    // Centres the letter in a 20-dot cell, truncated to a whole dot: width 6 at scale 1 gives (20
    // − 6) / 2 + 1 = 8, so the letter starts at cx + 8.
    const double left = cx + double(qint64((20 * scale.x - w) / 2 + 1));
    g.drawString(shown, left, cy + (upperCase ? 5 : 4) + double(h));
}

bool showsHint(const QString &solution, qint64 number)
{
    if (Globals::phints == 1)
        return number >= 1;
    // The empty check matters because an empty string is contained in any string, so a blank
    // solution would otherwise pass. For a one-letter solution this is a vowel test.
    if (Globals::phints == 2)
        return !solution.isEmpty() && u"AEIOU"_s.contains(solution.toUpper());
    return false;
}

void drawCell(Printing::Graphics &g, const PlayerView &view, qint64 c, qint64 r, double cx,
              double cy, Scale scale)
{
    if (Globals::totalwords <= 0)
        return;
    const QString solution = Globals::letter(c, r);
    // An empty solution marks a block. Only a shape cell (grid value 2) is drawn, and the rest of
    // the block stays blank.
    if (solution.isEmpty()) {
        if (Globals::applyshape == 1 && Globals::grid(c, r) == 2) {
            g.setForeColor(kShapeBlue);
            g.fillRect(cx, cy, 20 * scale.x, 20 * scale.y);
            g.setForeColor(kBlack);
            g.drawRect(cx, cy, 21 * scale.x, 21 * scale.y);
        }
        return;
    }
    if (view.playgrid(c, r) != 0)
        return;
    // The square under the cell is its size, offset 4 dots right and down. The cell drawn over it
    // afterwards leaves its lower and right edges showing.
    if (Globals::blackouts != 2) {
        g.setForeColor(kWhite);
        g.fillRect(cx + 4, cy + 4, 20 * scale.x, 20 * scale.y);
        if (Globals::blackouts == 0 && Globals::applyshape == 0) {
            g.setForeColor(kShadow);
            g.fillRect(cx + 4, cy + 4, 20 * scale.x, 20 * scale.y);
        }
    }
    // A "~" solution gets no square or outline of its own, only what was drawn under it.
    if (solution != u"~"_s) {
        g.setForeColor(kWhite);
        g.fillRect(cx, cy, 20 * scale.x, 20 * scale.y);
        g.setForeColor(kBlack);
        // The outline is one dot larger than the fill, so at scale 1 the outlines of neighbouring
        // cells fall on one shared line.
        g.drawRect(cx, cy, 21 * scale.x, 21 * scale.y);
    }
    g.setForeColor(kBlack);
    const qint64 number = Globals::clnum(c, r);
    if (number > 0) {
        g.setTextFont(u"Times"_s);
        g.setTextSize(6);
        g.drawString(QString::number(number), cx + 3, cy + 7);
    }
    const QString typed = Globals::pletter(c, r);
    const bool upperCase = view.plettercase == 1;
    // A typed letter takes precedence over a hint letter in the same cell.
    if (!typed.isEmpty())
        drawCellLetter(g, typed, cx, cy, scale, upperCase);
    else if (showsHint(solution, number))
        drawCellLetter(g, solution, cx, cy, scale, upperCase);
}

void renumber(PlayerView &view)
{
    try {
        Grid::numberClues(view);
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

} // namespace

void Printing::drawCrossword(Graphics &g, PlayerView &view, qint64 x, qint64 y)
{
    Globals::scalecrossx = 1.0;
    Globals::scalecrossy = 1.0;
    // Scale to fit stretches the grid to 25 columns' and 20 rows' worth of space. A zone of zero
    // keeps scale 1 instead of dividing by zero.
    if (Globals::scaletofit != 0 && Globals::xzone > 0 && Globals::yzone > 0) {
        Globals::scalecrossx = 25.0 / double(Globals::xzone);
        Globals::scalecrossy = 20.0 / double(Globals::yzone);
    }
    const Scale scale{Globals::scalecrossx, Globals::scalecrossy};
    renumber(view);

    // Centres the grid in the 500-dot box: 15 columns at scale 1 leave (25 − 15) × 20 / 2 = 100
    // dots on each side.
    const double inset = ((25 - Globals::xzone) * 20 * scale.x) / 2;
    const double left = double(x) + inset;
    if (!Globals::Clipart.isNull()) {
        const QImage &picture = Globals::Clipart;
        // The picture is drawn first so the cells painted afterwards cover it. Transparency is
        // reset so that the cells are opaque.
        g.setTransparency(20);
        g.drawPicture(picture, left, double(y), 505, 405, 0, 0, picture.width(), picture.height());
        g.setTransparency(0);
    }
    const double lastColumn = left + double(Globals::xzone - 1) * 20 * scale.x;
    const double lastRow = double(y) + double(Globals::yzone - 1) * 20 * scale.y;
    qint64 r = 1;
    // Each step truncates to a whole dot, so cells start on integer positions even at fractional
    // scales. c and r count columns and rows from 1 alongside.
    for (double cy = double(y); cy <= lastRow; cy = double(qint64(cy + 20 * scale.y)), ++r) {
        qint64 c = 1;
        for (double cx = double(qint64(left)); cx <= lastColumn;
             cx = double(qint64(cx + 20 * scale.x)), ++c) {
            drawCell(g, view, c, r, cx, cy, scale);
            yieldToEventLoop();
        }
        yieldToEventLoop();
    }
}

qint64 Printing::printedGridHeight()
{
    const qint64 rows = Globals::yzone * 20 + 4;
    // A yzone of 15 gives 15 × 20 + 4 = 304 dots; with a picture, its 405-dot height wins.
    return Globals::Clipart.isNull() ? rows : std::max<qint64>(rows, 405);
}
