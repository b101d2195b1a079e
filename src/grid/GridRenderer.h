#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class PlayerView;

namespace Grid {

// The message the window shows, once and after the redraw, when a first-letter hint was asked
// while no clue is selected.
inline constexpr char16_t kSelectClueFirst[] = u"Select a clue first";

// The main window width from which clue numbers and letters take their larger sizes.
inline constexpr qint64 kWideWindow = 1380;

// What the grid pictures need to know of the window, besides the model and the view's state.
struct Surface
{
    QSize canvasSize;             // Canvas1's size in logical pixels; geometry is in these
    qreal devicePixelRatio = 1.0; // of the canvas's screen; the picture holds that many times
                                  // the pixels, so high-density screens draw sharp
    qint64 windowWidth = 0;       // the main window's width (the kWideWindow switch)
    bool darkMode = false;        // the palette is dark; read by the caller at each redraw
    QImage logo;                  // the placeholder's logo; a null image draws none
};

// What a redraw tells its caller beyond the picture.
struct RenderOutcome
{
    // A first-letter hint (Globals::hints 1) met a revealed cell while no clue was selected
    // (view.playpick 0): Globals::hints was set to 0 at that cell and the rest of the pass drew
    // without the hint. The caller shows kSelectClueFirst in the plain box once the redraw is
    // over (never from inside it) and then carries on.
    bool selectClueFirst = false;
};

// A new, white picture of size logical pixels at devicePixelRatio, 32 bits, at 72 dots per inch
// so that a font's point size is its size in logical pixels. An empty size gives a null image.
QImage newGridPicture(QSize size, qreal devicePixelRatio);

// The grid's font, "Times" or the closest serif, at pointSize (fractions kept), not bold.
QFont gridFont(qreal pointSize);

// Redraws the whole grid of the loaded puzzle: makes picture a fresh grid picture of the canvas
// size (as newGridPicture; an unshared picture of that size has its pixels reused, so a caller
// holding a copy keeps what it had) and draws into it, from Globals and the view's state
// (playgrid, playpick, showsolution, plettercase, letterlength, currentletter; Globals::hints,
// currentcluenum, clnum...).
// Stores "drawgrid" in resizer::rsModule first.
//  - With no puzzle (Globals::totalwords 0 or less) it draws paintPlaceholder instead and
//    leaves view.pgridx/pgridy alone.
//  - Writes view.xbox = floor((W - 5) / xzone), view.ybox = floor((H - 5) / yzone) (0 when the
//    count is 0 or less); the grid is centred on the canvas; view.pgridx/pgridy(c, r) get the
//    top-left corner of each cell drawn. Only columns 1..min(xzone, 25) and rows
//    1..min(yzone, 20) are visited; a cell size below one pixel draws no cells (the background
//    still shows) and stores no positions.
//  - May set Globals::hints to 0 (see RenderOutcome); changes nothing else of the model.
// Throws OutOfBoundsException when the selected word (view.playpick, for a first-letter hint)
// lies outside the placed-word arrays. On a failure, picture keeps what was drawn so far.
RenderOutcome paintGrid(QImage &picture, PlayerView &view, const Surface &surface);

// The placeholder shown while no puzzle is loaded: makes picture a fresh grid picture of the
// canvas size (as paintGrid does), fills it with the background colour, frames up to 25 x 20
// empty cells of the size view.xbox = floor((W - 5) / xzone), view.ybox = floor((H - 5) /
// yzone), centred as if the grid were 25 x 20 (no cells when a size is below one pixel), and,
// only while Globals::totalwords is 0, draws surface.logo at 80 % opacity into
// (W/3, H/4, W/3, H/2).
// Does not touch view.pgridx/pgridy or resizer::rsModule; throws nothing of its own.
void paintPlaceholder(QImage &picture, PlayerView &view, const Surface &surface);

} // namespace Grid
