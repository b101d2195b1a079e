#pragma once

// Drawing helpers shared by the grid renderer and the placeholder; not part of the grid's API.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace Grid::Painting {

// Cell size from the canvas and the grid's counts: floor((side - 5) / count), 0 for a count of
// 0 or less (so nothing divides by zero). Cells are drawn only when both sides are >= 1.
struct CellSize
{
    qint64 xbox = 0;
    qint64 ybox = 0;

    bool drawable() const { return xbox >= 1 && ybox >= 1; }
};
CellSize cellSize(QSize canvas, qint64 columns, qint64 rows);

// Where a grid of columns x rows cells of size cells starts, centred on the canvas. Only
// meaningful for a drawable size, where columns and rows are small enough not to overflow.
qint64 gridOrigin(int canvasSide, qint64 count, qint64 box);

// The outline of (x, y, width, height) one logical pixel wide, covering exactly width x height
// pixels, so that the frames of neighbouring cells drawn one pixel larger than their fill share
// their edge lines.
void frameRect(QPainter &painter, qint64 x, qint64 y, qint64 width, qint64 height,
               const QColor &colour);

// Draws source scaled into target at the given opacity. The scaled copy is kept between calls
// (one per cache), as the same picture is drawn at the same size on every redraw.
struct ScaledCopy
{
    qint64 sourceKey = 0;
    QSize deviceSize;
    QImage image;
};
void drawScaled(QPainter &painter, const QImage &source, const QRectF &target, qreal opacity,
                ScaledCopy &cache);

// Fonts, colours and sizes are set per drawing step: nothing relies on what a step before left.
inline const QColor kFrame{90, 90, 90};
inline QColor background(bool dark) { return dark ? QColor(80, 115, 170) : QColor(209, 234, 255); }

} // namespace Grid::Painting
