/*
 * Resets the shared puzzle state in Globals and the player's view, both for a display reset and
 * for clearing a puzzle. beginDisplayReset and finishDisplayReset bracket the window's own steps
 * in between. The first empties the player's letters and words and recomputes the scale factors.
 * The second drops the picture and the peek count and returns the captions for the labels.
 * clearPuzzle empties the solution arrays, word positions and cell marks before a new puzzle is
 * built.
 */
#include "grid/DisplayReset.h"

#include "grid/GridRenderer.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/ErrorReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kReferenceWidth = 800;
constexpr qint64 kReferenceHeight = 611;
constexpr double kLabelPoints = 14.0;

} // namespace

void Grid::beginDisplayReset(PlayerView &view, QSize windowSize)
{
    Globals::Buffpicture = newGridPicture(QSize(800, 600), 1.0);
    // Indices start at 1 here, so row 0 and column 0 of pletter keep their contents; clearPuzzle
    // clears from index 0.
    for (qint64 c = 1; c <= Puzzle::kMaxColumns; ++c) {
        for (qint64 r = 1; r <= Puzzle::kMaxRows; ++r)
            Globals::pletter(c, r) = QString();
    }
    for (qint64 i = 1; i <= Puzzle::kMaxPlayerWords; ++i)
        view.playwords(i) = QString();
    view.plettercase = 1;
    // A reveal running when the display is reset would otherwise stay on for the next puzzle.
    view.showsolution = 0;
    Globals::hints = 0;
    Globals::xzone = Puzzle::kMaxColumns;
    Globals::yzone = Puzzle::kMaxRows;
    Globals::oldx = kReferenceWidth;
    Globals::oldy = kReferenceHeight;
    // The scale factors are relative to the reference size; a 1600 x 1222 window gives pscalex =
    // 2.0 and pscaley = 2.0.
    Globals::pscalex = double(windowSize.width()) / double(kReferenceWidth);
    Globals::pscaley = double(windowSize.height()) / double(kReferenceHeight);
    view.oldplaypick = 0;
}

Grid::ResetLabels Grid::finishDisplayReset()
{
    Globals::Clipart = QImage();
    Globals::newbmp = 2;
    Globals::peeks = 0;
    Globals::gsavecrossword = true;
    // The point size follows the window height: at pscaley 1.5 the labels get 14 x 1.5 = 21
    // points.
    return {QString::number(Globals::peeks), kLabelPoints * Globals::pscaley};
}

void Grid::clearPuzzle(PlayerView &view)
{
    resizer::rsModule = u"Newfw"_s;
    Globals::totalwords = 0;
    Globals::wcnt = 0;
    for (qint64 i = 0; i <= Puzzle::kMaxWords; ++i) {
        Globals::list(i) = QString();
        Globals::words(i) = QString();
        Globals::clues(i) = QString();
        Globals::listd(i) = 0;
        Globals::listx(i) = 0;
        Globals::listy(i) = 0;
    }
    for (qint64 r = 0; r <= Puzzle::kMaxRows; ++r) {
        for (qint64 c = 0; c <= Puzzle::kMaxColumns; ++c) {
            Globals::letter(c, r) = QString();
            Globals::pletter(c, r) = QString();
            view.playgrid(c, r) = 0;
        }
    }
    Globals::xzone = Puzzle::kMaxColumns;
    Globals::yzone = Puzzle::kMaxRows;
    Globals::direction = 0;
    // Only newbmp 1 clears the picture. After finishDisplayReset newbmp is 2, so a clear that
    // follows it keeps gposition and Clipart as they are.
    if (Globals::newbmp == 1) {
        Globals::gposition = 0;
        Globals::Clipart = QImage();
        Globals::newbmp = 0;
    }
}
