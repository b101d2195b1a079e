#include "puzzle/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

QImage Puzzle::readFittingPicture(const PictureReaderSource &source)
{
    std::unique_ptr<QImageReader> reader = source();
    if (!reader)
        return {};
    const QSize size = reader->size(); // from the header; invalid when the format cannot tell
    QImage picture = reader->read();
    if (!picture.isNull() || !size.isValid() ||
        std::max(size.width(), size.height()) <= kMaxPictureSide)
        return picture;
    // Whole, it would pass the allocation limit: the decoder scales it down as it reads.
    reader = source();
    if (!reader)
        return {};
    reader->setScaledSize(size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio)
                              .expandedTo(QSize(1, 1)));
    return reader->read();
}

QImage Puzzle::decodePicture(QByteArrayView jpeg)
{
    if (jpeg.isEmpty())
        return {};
    // The buffer only reads, so the bytes are not copied.
    QByteArray data = QByteArray::fromRawData(jpeg.data(), jpeg.size());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return readFittingPicture([&buffer] {
        buffer.seek(0);
        auto reader = std::make_unique<QImageReader>(&buffer, "jpeg");
        // Never let the bytes choose another image format.
        reader->setAutoDetectImageFormat(false);
        return reader;
    });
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
