/*
 * Redraws the loaded puzzle's grid into the canvas picture from the shared puzzle state in Globals
 * and the player's view. paintGrid renews the picture and computes the cell size and origin. For
 * each visible cell it then records the top-left corner in the view and hands the cell to a
 * GridPass. A GridPass holds the painter and three text styles for one redraw. It paints the
 * background (a colour or the scaled picture), then layers each cell: base fill, frame, clue
 * number, and either the player's typed letter or a reveal. Only RenderOutcome is passed back, set
 * when a first-letter hint finds no selected clue.
 */
#include "grid/GridRenderer.h"

#include "grid/GridPainting.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/ErrorReport.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Grid::Painting::frameRect;

const QColor kPictureFrame{128, 128, 128};
const QColor kShapeInside{89, 141, 217};
const QColor kShapeFiller{220, 220, 220};
const QColor kShadow{0, 0, 0};
const QColor kSpaceCell{204, 226, 255};
const QColor kGold{205, 170, 54};
const QColor kNumber{0, 0, 0};
const QColor kTyped{252, 209, 65};
const QColor kLetter{0, 0, 200};
const QColor kReveal{0, 0, 255};

// plettercase 1 gives upper case; any other value gives lower case.
QString inCase(const QString &text, qint64 plettercase)
{
    return plettercase == 1 ? text.toUpper() : text.toLower();
}

// A font at a size with what its layers measure, set up once per pass.
struct TextStyle
{
    QFont font;
    QColor colour;
    qreal ascent = 0;
    // This is optional because QFontMetricsF has no default constructor and needs the font, which
    // is only ready once the initialiser list has run.
    std::optional<QFontMetricsF> metrics;

    TextStyle(qreal points, const QColor &textColour, const QPaintDevice *device)
        : font(Grid::gridFont(points))
        , colour(textColour)
    {
        // The metrics are measured against the picture, so they use its 72 dots per inch, where
        // one point is one logical pixel.
        metrics.emplace(font, device);
        ascent = metrics->ascent();
    }
};

// One redraw of a loaded puzzle: the cells' layers over the background.
class GridPass
{
public:
    // m_xbox and m_ybox are declared before the text styles, so they already hold the cell size
    // when m_letter and m_reveal take their point sizes from it. With ybox 30, a wide window gives
    // letters of 0.7 x 30 = 21 points and a narrow one 18.
    GridPass(QImage &picture, PlayerView &view, const Grid::Surface &surface,
             Grid::RenderOutcome &outcome)
        : m_painter(&picture)
        , m_view(view)
        , m_outcome(outcome)
        , m_dark(surface.darkMode)
        , m_wide(surface.windowWidth >= Grid::kWideWindow)
        , m_xbox(view.xbox)
        , m_ybox(view.ybox)
        , m_number(m_wide ? 12 : 8, kNumber, &picture)
        , m_letter((m_wide ? 0.7 : 0.6) * qreal(m_ybox), kLetter, &picture)
        , m_reveal(0.7 * qreal(std::min(m_xbox, m_ybox)), kReveal, &picture)
    {
    }

    void background(QSize canvas);
    void cell(qint64 c, qint64 r, qint64 x, qint64 y);

private:
    void fill(qint64 x, qint64 y, const QColor &colour)
    {
        m_painter.fillRect(QRect(int(x), int(y), int(m_xbox), int(m_ybox)), colour);
    }
    void cellFrame(qint64 x, qint64 y)
    {
        frameRect(m_painter, x, y, m_xbox + 1, m_ybox + 1, Grid::Painting::kFrame);
    }
    void text(const TextStyle &style, const QPointF &at, const QString &text);
    void number(qint64 n, qint64 x, qint64 y);
    void emptyCell(qint64 c, qint64 r, qint64 x, qint64 y);
    void typedLayer(qint64 c, qint64 r, qint64 x, qint64 y);
    void revealLayer(qint64 c, qint64 r, qint64 x, qint64 y);
    void revealText(const QString &letter, qint64 x, qint64 y);
    void hintCell(qint64 c, qint64 r, qint64 x, qint64 y);

    QPainter m_painter;
    PlayerView &m_view;
    Grid::RenderOutcome &m_outcome;
    const bool m_dark;
    const bool m_wide;
    const qint64 m_xbox;
    const qint64 m_ybox;
    TextStyle m_number;
    TextStyle m_letter;
    TextStyle m_reveal;
};

void GridPass::background(QSize canvas)
{
    const QRect whole(QPoint(0, 0), canvas);
    if (Globals::Clipart.isNull()) {
        m_painter.fillRect(whole, Grid::Painting::background(m_dark));
    } else if (Globals::newbmp == 1) {
        // The static copy persists across passes, so an unchanged picture at an unchanged size is
        // scaled only once.
        static Grid::Painting::ScaledCopy clipartCopy;
        Grid::Painting::drawScaled(m_painter, Globals::Clipart, whole, 0.8, clipartCopy);
        frameRect(m_painter, 0, 0, canvas.width(), canvas.height(), kPictureFrame);
    }
    // A picture that is not placed leaves the new picture's white behind the cells.
}

void GridPass::text(const TextStyle &style, const QPointF &at, const QString &text)
{
    // One sprite cache serves every pass, so sprites built in one redraw are reused by the next.
    static Grid::Painting::TextSprites sprites;
    sprites.draw(m_painter, style.font, style.colour, at, text);
}

void GridPass::number(qint64 n, qint64 x, qint64 y)
{
    // Numbers sit 3 pixels in from the left, with the baseline 12 pixels (wide) or 9 pixels
    // (narrow) below the cell top, to suit the 12- or 8-point number font.
    const QPointF at = m_wide ? QPointF(x + 3, y + 12) : QPointF(x + 3, y + 9);
    text(m_number, at, QString::number(n));
}

void GridPass::cell(qint64 c, qint64 r, qint64 x, qint64 y)
{
    // A cell with an empty solution letter draws only the shape layer.
    const QString &letter = Globals::letter(c, r);
    if (letter.isEmpty()) {
        emptyCell(c, r, x, y);
        return;
    }
    // With the picture placed, each letter cell gets a black shadow offset 4 pixels down and
    // right. The fill drawn next covers all of it except a strip on those two sides.
    if (Globals::newbmp == 1)
        m_painter.fillRect(QRect(int(x + 4), int(y + 4), int(m_xbox), int(m_ybox)), kShadow);
    // A solution letter of a single space gets its own tint.
    if (letter == u" "_s)
        fill(x, y, kSpaceCell);
    else
        fill(x, y, m_dark ? QColor(220, 220, 220) : QColor(255, 255, 255));
    // Grid code 1 greys the cell only while newbmp is 0.
    if (Globals::newbmp == 0 && Globals::grid(c, r) == 1)
        fill(x, y, m_dark ? QColor(150, 150, 150) : QColor(220, 220, 220));
    cellFrame(x, y);

    const qint64 n = Globals::clnum(c, r);
    if (n > 0) {
        // The current clue's numbered cell is filled gold and framed again, because the fill
        // covered the frame drawn above.
        if (n == Globals::currentcluenum) {
            fill(x, y, kGold);
            cellFrame(x, y);
        }
        number(n, x, y);
    }

    // During a reveal, only cells with playgrid 0 take the reveal layer; cells marked non-zero
    // keep the typed layer.
    const bool revealing = m_view.showsolution == 1 || Globals::hints == 1 || Globals::hints == 2;
    if (m_view.playgrid(c, r) == 0 && revealing)
        revealLayer(c, r, x, y);
    else
        typedLayer(c, r, x, y);
}

void GridPass::emptyCell(qint64 c, qint64 r, qint64 x, qint64 y)
{
    if (Globals::applyshape != 1)
        return; // the background shows through, unframed
    // Code 2 takes the inside colour and 1 the filler; any other code leaves the background, yet
    // every cell is framed.
    const qint64 code = Globals::grid(c, r);
    if (code == 2)
        fill(x, y, kShapeInside);
    else if (code == 1)
        fill(x, y, kShapeFiller);
    cellFrame(x, y);
}

// Normal play: the player's letter, on yellow, centred in the cell.
void GridPass::typedLayer(qint64 c, qint64 r, qint64 x, qint64 y)
{
    const QString &typed = Globals::pletter(c, r);
    // Typed cells turn yellow only while letterlength equals currentletter. The number is drawn
    // again afterwards because the fill covers it.
    if (m_view.letterlength == m_view.currentletter && !typed.isEmpty()) {
        fill(x, y, kTyped);
        cellFrame(x, y);
    }
    if (const qint64 n = Globals::clnum(c, r); n > 0)
        number(n, x, y); // again: over the yellow
    const QString shown = inCase(typed, m_view.plettercase);
    if (shown.isEmpty())
        return;
    const qreal ybox = qreal(m_ybox);
    // The baseline lies halfway between the cell height and the ascent scaled by 1.2 (wide) or
    // 1.1, plus 1 or 2 pixels. With ascent 20, ybox 30 and a narrow window: (22 + 30) / 2 + 2 =
    // 28.
    const qreal v =
        m_wide ? (1.2 * m_letter.ascent + ybox) / 2 + 1 : (1.1 * m_letter.ascent + ybox) / 2 + 2;
    const qreal w = m_letter.metrics->horizontalAdvance(shown);
    // The letter is centred in the inner width xbox - 1, then moved 1 pixel right. With xbox 30
    // and an advance of 13: (29 - 13) / 2 + 1 = 9.
    const qreal h = ((qreal(m_xbox) - 1) - w) / 2 + 1;
    text(m_letter, QPointF(qreal(x) + h, qreal(y) + v), shown);
}

// A timed reveal: the solution, the selected word's first letter, or the vowels.
void GridPass::revealLayer(qint64 c, qint64 r, qint64 x, qint64 y)
{
    const QString &solution = Globals::letter(c, r);
    if (m_view.showsolution == 1) {
        // A "~" solution letter is never shown.
        if (solution != u"~"_s)
            revealText(solution, x, y);
    } else {
        // Without the full solution, the player's own letter is redrawn in the reveal style, and
        // the hint cells below add solution letters on top.
        revealText(Globals::pletter(c, r), x, y);
    }

    if (Globals::hints == 1) {
        const qint64 pick = m_view.playpick;
        // playpick 0 means no clue is selected. Clearing hints here sends every later cell back to
        // the typed layer, unless showsolution is on, and sets the flag only once per pass.
        if (pick == 0) {
            // Reported after the pass; the rest of it draws without the hint.
            Globals::hints = 0;
            m_outcome.selectClueFirst = true;
        } else if (c == Globals::listx(pick) && r == Globals::listy(pick)) {
            hintCell(c, r, x, y);
        }
    }
    // The solution letter is upper-cased before the test, so both lower- and upper-case vowels
    // qualify.
    if (Globals::hints == 2 && u"AEIOU"_s.contains(solution.toUpper()))
        hintCell(c, r, x, y);
}

void GridPass::revealText(const QString &letter, qint64 x, qint64 y)
{
    const QString shown = inCase(letter, m_view.plettercase);
    if (shown.isEmpty())
        return;
    const qreal w = m_reveal.metrics->horizontalAdvance(shown);
    // The letter is centred on the full cell width, with the baseline at (1.1 x ascent + ybox) /
    // 2. With xbox 30, ybox 30, an advance of 12 and ascent 18, it is drawn at x + 9, y + 24.9.
    const QPointF at(qreal(x) + (qreal(m_xbox) - w) / 2,
                     qreal(y) + (1.1 * m_reveal.ascent + qreal(m_ybox)) / 2);
    text(m_reveal, at, shown);
}

void GridPass::hintCell(qint64 c, qint64 r, qint64 x, qint64 y)
{
    // A hint cell is whitened and framed again, covering any yellow or gold, and then shows the
    // solution letter.
    fill(x, y, Qt::white);
    cellFrame(x, y);
    revealText(Globals::letter(c, r), x, y);
}

} // namespace

QImage Grid::newGridPicture(QSize size, qreal devicePixelRatio)
{
    QImage picture;
    Painting::renewPicture(picture, size, devicePixelRatio, true);
    return picture;
}

QFont Grid::gridFont(qreal pointSize)
{
    QFont font(u"Times"_s);
    font.setStyleHint(QFont::Serif);
    // A size of 0 or less becomes 1 point, so an empty cell size still yields a valid font.
    font.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    font.setBold(false);
    return font;
}

Grid::RenderOutcome Grid::paintGrid(QImage &picture, PlayerView &view, const Surface &surface)
{
    resizer::rsModule = u"drawgrid"_s;
    RenderOutcome outcome;
    // With no puzzle the placeholder draws the whole picture, and pgridx and pgridy keep their old
    // values.
    if (Globals::totalwords <= 0) {
        paintPlaceholder(picture, view, surface);
        return outcome;
    }
    // Without a picture the background covers the whole canvas; a picture shows white through.
    Painting::renewPicture(picture, surface.canvasSize, surface.devicePixelRatio,
                           !Globals::Clipart.isNull());
    const Painting::CellSize size =
        Painting::cellSize(surface.canvasSize, Globals::xzone, Globals::yzone);
    view.xbox = size.xbox;
    view.ybox = size.ybox;
    // The cell sizes are stored before this check, so the view gets them even when the canvas is
    // empty and no picture exists.
    if (picture.isNull())
        return outcome;

    GridPass pass(picture, view, surface, outcome);
    pass.background(surface.canvasSize);
    // The background is painted before this check, so a canvas too small for cells still shows the
    // colour or the picture.
    if (!size.drawable())
        return outcome;
    const qint64 left = Painting::gridOrigin(surface.canvasSize.width(), Globals::xzone, size.xbox);
    const qint64 top = Painting::gridOrigin(surface.canvasSize.height(), Globals::yzone, size.ybox);
    // The loops stop at kMaxRows and kMaxColumns even when yzone or xzone is larger, while the
    // size and origin above use the full counts.
    const qint64 rows = std::min(Globals::yzone, Puzzle::kMaxRows);
    const qint64 columns = std::min(Globals::xzone, Puzzle::kMaxColumns);
    for (qint64 r = 1; r <= rows; ++r) {
        // Cell corners advance by exactly the cell size, so frames drawn one pixel larger than the
        // cell overlap their neighbours on a shared line.
        const qint64 y = top + (r - 1) * size.ybox;
        for (qint64 c = 1; c <= columns; ++c) {
            const qint64 x = left + (c - 1) * size.xbox;
            view.pgridx(c, r) = x;
            view.pgridy(c, r) = y;
            pass.cell(c, r, x, y);
        }
    }
    return outcome;
}
