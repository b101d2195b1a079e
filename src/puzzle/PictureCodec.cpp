#include "puzzle/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace {

// Whether a picture of that size, decoded whole into that format, passes Qt's image allocation
// limit, reckoned as Qt reckons it (whole rows of 32-bit words). False when the format is not
// known before reading.
bool pastAllocationLimit(QSize size, QImage::Format format)
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0 || format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return false;
    const qint64 bits = QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = (qint64(size.width()) * bits + 31) / 32 * 4;
    return (bytesPerLine * size.height()) >> 20 > limitMegabytes;
}

} // namespace

Puzzle::FittingPicture Puzzle::readFittingPicture(const PictureReaderSource &source)
{
    std::unique_ptr<QImageReader> reader = source();
    if (!reader)
        return {};
    const QSize size = reader->size(); // from the header; invalid when the format cannot tell
    // A reader that cannot decode scaled would fail on it whole and scaled alike.
    if (size.isValid() && !reader->supportsOption(QImageIOHandler::ScaledSize) &&
        pastAllocationLimit(size, reader->imageFormat()))
        return {QImage(), size};
    QImage picture = reader->read();
    if (!picture.isNull() || !size.isValid() ||
        std::max(size.width(), size.height()) <= kMaxPictureSide)
        return {picture, QSize()};
    // Whole, it would pass the allocation limit: the decoder scales it down as it reads.
    reader = source();
    if (!reader)
        return {};
    reader->setScaledSize(size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio)
                              .expandedTo(QSize(1, 1)));
    return {reader->read(), QSize()};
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
           })
        .picture;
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
