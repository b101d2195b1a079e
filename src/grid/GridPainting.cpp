/*
 * Low-level drawing helpers for the grid pictures: allocating the 72-dpi backing image, cell
 * geometry, one-pixel outlines, a cached scaled copy of a picture and a cache of pre-rendered text
 * images. Callers renew the picture first, derive the cell size and origin from the canvas, then
 * paint frames, images and text into it with a QPainter. ScaledCopy and TextSprites keep state
 * across calls. Each is keyed so that a change of source, size, font size, colour or pixel ratio
 * builds a new image.
 */
#include "grid/GridPainting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Grid::Painting {

void renewPicture(QImage &picture, QSize size, qreal ratio, bool white)
{
    if (size.isEmpty()) {
        picture = QImage();
        return;
    }
    // Zero, negative and NaN ratios all fail this test and fall back to 1.0.
    if (!(ratio > 0))
        ratio = 1.0;
    // Sizes are in device pixels: a 400 x 300 canvas at ratio 1.5 needs a 600 x 450 image.
    const QSize deviceSize = (QSizeF(size) * ratio).toSize();
    // The pixels are reused only when no other QImage shares them (isDetached), so drawing over
    // them cannot alter a copy the caller still holds.
    const bool reusable = picture.size() == deviceSize && picture.devicePixelRatio() == ratio &&
                          picture.format() == QImage::Format_ARGB32_Premultiplied &&
                          picture.isDetached();
    if (!reusable) {
        picture = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.setDotsPerMeterX(kDotsPerMeter72);
        picture.setDotsPerMeterY(kDotsPerMeter72);
    }
    if (white)
        picture.fill(0xffffffffu);
}

CellSize cellSize(QSize canvas, qint64 columns, qint64 rows)
{
    const auto side = [](int length, qint64 count) -> qint64 {
        if (count <= 0)
            return 0;
        // Five pixels are kept free before dividing; a width of 505 with 25 columns gives
        // floor(500 / 25) = 20. A canvas narrower than 5 gives a negative size, which drawable
        // rejects.
        return qint64(std::floor(double(length - 5) / double(count)));
    };
    return {side(canvas.width(), columns), side(canvas.height(), rows)};
}

qint64 gridOrigin(int canvasSide, qint64 count, qint64 box)
{
    // A 505-wide canvas with 25 cells of 20 gives (505 - 500) / 2 = 2.5, which is truncated to 2.
    return qint64(double(canvasSide - count * box) / 2.0); // truncated toward zero
}

void frameRect(QPainter &painter, qint64 x, qint64 y, qint64 width, qint64 height,
               const QColor &colour)
{
    if (width <= 0 || height <= 0)
        return;
    const int left = int(x);
    const int top = int(y);
    const int w = int(width);
    const int h = int(height);
    // Four one-pixel strips are filled, so the outline covers exactly width x height pixels and
    // does not depend on the painter's pen.
    painter.fillRect(QRect(left, top, w, 1), colour);
    painter.fillRect(QRect(left, top + h - 1, w, 1), colour);
    painter.fillRect(QRect(left, top, 1, h), colour);
    painter.fillRect(QRect(left + w - 1, top, 1, h), colour);
}

void drawScaled(QPainter &painter, const QImage &source, const QRectF &target, qreal opacity,
                ScaledCopy &cache)
{
    if (source.isNull() || target.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize deviceSize = (target.size() * ratio).toSize();
    if (deviceSize.isEmpty())
        return;
    // The copy is rebuilt only when the source image (cacheKey) or the target's device size
    // changes; otherwise the smooth scaling is skipped.
    if (cache.image.isNull() || cache.sourceKey != source.cacheKey() ||
        cache.deviceSize != deviceSize) {
        cache.image = source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cache.sourceKey = source.cacheKey();
        cache.deviceSize = deviceSize;
    }
    // save and restore keep the opacity and the render hint from reaching the caller's later
    // drawing steps.
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, cache.image);
    painter.restore();
}

void TextSprites::draw(QPainter &painter, const QFont &font, const QColor &colour,
                       const QPointF &baseline, const QString &text)
{
    if (text.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Only the font's point size is keyed, so two fonts differing in anything else would share a
    // sprite. The pixel ratio is keyed because sprites are rasterised at device resolution.
    const Key key{text, font.pointSizeF(), colour.rgba(), ratio};
    auto found = m_sprites.constFind(key);
    if (found == m_sprites.constEnd()) {
        // The whole cache is emptied when it reaches kMaxSprites, which bounds memory; entries are
        // then rebuilt as they are drawn.
        if (m_sprites.size() >= kMaxSprites)
            m_sprites.clear();
        found = m_sprites.insert(key, makeSprite(font, colour, ratio, text));
    }
    // The baseline is rounded to whole device pixels, the sprite's offset is added, and the sum is
    // converted back to logical units, so the image lands on exact device pixels without
    // resampling.
    const QPoint origin(qRound(baseline.x() * ratio), qRound(baseline.y() * ratio));
    painter.drawImage(QPointF(origin + found->offset) / ratio, found->image);
}

TextSprites::Sprite TextSprites::makeSprite(const QFont &font, const QColor &colour, qreal ratio,
                                            const QString &text)
{
    // Sprites are measured and drawn at the grid picture's 72 dots per inch.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDotsPerMeterX(kDotsPerMeter72);
    probe.setDotsPerMeterY(kDotsPerMeter72);
    const QFontMetricsF metrics(font, &probe);
    // This is the union of the ink rectangle and the advance-by-line-height box, so the sprite
    // holds glyph parts that overhang the advance as well as the full line.
    const QRectF ink = metrics.boundingRect(text).united(
        QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()));
    // Two device pixels of margin on each side take in antialiasing that reaches past the measured
    // bounds.
    const int margin = 2;
    const QPoint topLeft(int(std::floor(ink.left() * ratio)) - margin,
                         int(std::floor(ink.top() * ratio)) - margin);
    const QPoint bottomRight(int(std::ceil(ink.right() * ratio)) + margin,
                             int(std::ceil(ink.bottom() * ratio)) + margin);

    Sprite sprite;
    sprite.offset = topLeft;
    sprite.image = QImage(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                          QImage::Format_ARGB32_Premultiplied);
    sprite.image.setDevicePixelRatio(ratio);
    sprite.image.setDotsPerMeterX(kDotsPerMeter72);
    sprite.image.setDotsPerMeterY(kDotsPerMeter72);
    sprite.image.fill(Qt::transparent);
    QPainter painter(&sprite.image);
    painter.setFont(font);
    painter.setPen(colour);
    // The baseline is placed at -topLeft in logical units, so the sprite's offset from the
    // baseline's left end is exactly the topLeft used in draw().
    painter.drawText(QPointF(-topLeft) / ratio, text);
    return sprite;
}

} // namespace Grid::Painting
