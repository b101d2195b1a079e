/*
 * Draws the empty-grid placeholder shown while no puzzle is loaded: the background colour,
 * outlines of a 25 x 20 grid at the cell size derived from the current counts, and the logo when
 * there are no words.
 */
#include "grid/GridPainting.h"
#include "grid/GridRenderer.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

#include <QPainter>

void Grid::paintPlaceholder(QImage &picture, PlayerView &view, const Surface &surface)
{
    // The picture is not whitened, because the background fill below covers the whole canvas.
    Painting::renewPicture(picture, surface.canvasSize, surface.devicePixelRatio, false);
    const Painting::CellSize size =
        Painting::cellSize(surface.canvasSize, Globals::xzone, Globals::yzone);
    view.xbox = size.xbox;
    view.ybox = size.ybox;
    if (picture.isNull())
        return;

    const int width = surface.canvasSize.width();
    const int height = surface.canvasSize.height();
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width, height), Painting::background(surface.darkMode));

    if (size.drawable()) {
        // Always laid out as the full 25 x 20 grid, whatever the counts say; only cells that
        // fit on the canvas are framed.
        const qint64 left = Painting::gridOrigin(width, Puzzle::kMaxColumns, size.xbox);
        const qint64 top = Painting::gridOrigin(height, Puzzle::kMaxRows, size.ybox);
        // Rows stop once r x ybox exceeds the height; a height of 400 with ybox 25 frames rows 1
        // to 16 only.
        for (qint64 r = 1; r <= Puzzle::kMaxRows && r * size.ybox <= height; ++r) {
            const qint64 y = top + (r - 1) * size.ybox;
            for (qint64 c = 1; c <= Puzzle::kMaxColumns && c * size.xbox <= width; ++c) {
                const qint64 x = left + (c - 1) * size.xbox;
                Painting::frameRect(painter, x, y, size.xbox + 1, size.ybox + 1, Painting::kFrame);
            }
        }
    }

    // The logo needs exactly 0 words; a negative totalwords still gets the placeholder from
    // paintGrid, but without the logo.
    if (Globals::totalwords == 0) {
        // The static cache is shared by every placeholder draw, so the logo is rescaled only when
        // it or the target size changes.
        static Painting::ScaledCopy logoCopy;
        const QRectF logoRect(width / 3.0, height / 4.0, width / 3.0, height / 2.0);
        Painting::drawScaled(painter, surface.logo, logoRect, 0.8, logoCopy);
    }
}
