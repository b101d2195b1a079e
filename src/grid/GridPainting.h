#pragma once

// Drawing helpers shared by the grid renderer and the placeholder; not part of the grid's API.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace Grid::Painting {

// 72 dots per inch: one point is one logical pixel, whatever the screen.
inline constexpr int kDotsPerMeter72 = 2835;

// Makes picture a grid picture of size logical pixels at ratio (null for an empty size), white
// when asked, else with undefined content for a caller that covers it whole. Every redraw needs
// one; an unshared picture of the same size is drawn over again rather than allocated anew.
void renewPicture(QImage &picture, QSize size, qreal ratio, bool white);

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

// Draws short texts (letters, clue numbers) from pictures of them made once per text, font
// size, colour and pixel ratio. Drawing text straight is slow on a full grid and far slower at
// high density, where large glyphs are filled as outlines each time; a pass draws the same few
// letters and numbers hundreds of times. The baseline's left end is placed on whole device
// pixels, as text drawing does anyway.
class TextSprites
{
public:
    void draw(QPainter &painter, const QFont &font, const QColor &colour, const QPointF &baseline,
              const QString &text);

private:
    struct Key // the grid's fonts differ only in size
    {
        QString text;
        qreal pointSize;
        QRgb colour;
        qreal ratio;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.pointSize, key.colour, key.ratio);
        }
    };
    struct Sprite
    {
        QImage image;
        QPoint offset; // of the image's top-left corner from the baseline's left end, device px
    };
    static Sprite makeSprite(const QFont &font, const QColor &colour, qreal ratio,
                             const QString &text);

    static constexpr qsizetype kMaxSprites = 512; // then start afresh; a pass needs ~100
    QHash<Key, Sprite> m_sprites;
};

// Fonts, colours and sizes are set per drawing step: nothing relies on what a step before left.
inline const QColor kFrame{90, 90, 90};
inline QColor background(bool dark)
{
    return dark ? QColor(80, 115, 170) : QColor(209, 234, 255);
}

} // namespace Grid::Painting
