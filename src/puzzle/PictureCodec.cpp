#include "puzzle/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

QImage Puzzle::decodePicture(QByteArrayView jpeg)
{
    if (jpeg.isEmpty())
        return {};
    // The buffer only reads, so the bytes are not copied.
    QByteArray data = QByteArray::fromRawData(jpeg.data(), jpeg.size());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "jpeg");
    // Never let the bytes choose another image format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QByteArray Puzzle::encodePicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture))
        return {};
    buffer.close();
    return jpeg;
}
