#include "puzzle/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace {

// Whether a picture of that size would pass Qt's image allocation limit at 4 bytes a pixel.
// Qt's readers reckon so for JPEG, PNG and BMP whatever the depth the file says (an 8-bit BMP
// passes the limit from 5,793 x 5,793 pixels on); reckoning the same for every format bounds
// every picture the program keeps, and with it the progress file that carries it.
bool pastAllocationLimit(QSize size)
{
    const qint64 limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return false;
    return qint64(size.width()) * size.height() * 4 > limitMegabytes << 20;
}

} // namespace

Puzzle::FittingPicture Puzzle::readFittingPicture(const PictureReaderSource &source)
{
    std::unique_ptr<QImageReader> reader = source();
    if (!reader)
        return {};
    const QSize size = reader->size(); // from the header; invalid when the format cannot tell
    const bool scales = reader->supportsOption(QImageIOHandler::ScaledSize);
    // A reader that cannot decode scaled would fail on it whole and scaled alike.
    if (size.isValid() && pastAllocationLimit(size) && !scales)
        return {QImage(), size};
    if (!size.isValid() || !pastAllocationLimit(size)) {
        QImage picture = reader->read();
        if (!picture.isNull() || !size.isValid() ||
            std::max(size.width(), size.height()) <= kMaxPictureSide)
            return {picture, QSize()};
        // Whole, it passed the allocation limit after all (more than 4 bytes a pixel).
        reader = source();
        if (!reader)
            return {};
    }
    // The decoder scales it down as it reads.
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
