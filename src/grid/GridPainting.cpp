#include "grid/GridPainting.h"

#include <QPainter>

#include <cmath>

namespace Grid::Painting {

CellSize cellSize(QSize canvas, qint64 columns, qint64 rows)
{
    const auto side = [](int length, qint64 count) -> qint64 {
        if (count <= 0)
            return 0;
        return qint64(std::floor(double(length - 5) / double(count)));
    };
    return {side(canvas.width(), columns), side(canvas.height(), rows)};
}

qint64 gridOrigin(int canvasSide, qint64 count, qint64 box)
{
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
    if (cache.image.isNull() || cache.sourceKey != source.cacheKey() ||
        cache.deviceSize != deviceSize) {
        cache.image = source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cache.sourceKey = source.cacheKey();
        cache.deviceSize = deviceSize;
    }
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, cache.image);
    painter.restore();
}

} // namespace Grid::Painting
