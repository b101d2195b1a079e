#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

// A valid 8000 x 8000 photo as JPEG bytes: about 244 MB as 32-bit pixels, past Qt's image
// allocation limit, so it cannot be decoded at full size. Made once per test program (a few
// seconds), never kept in the repository.
inline const QByteArray &largePhotoJpeg()
{
    static const QByteArray jpeg = [] {
        QByteArray bytes;
        QImage photo(8000, 8000, QImage::Format_RGB888);
        if (photo.isNull())
            return bytes;
        photo.fill(QColor(200, 30, 30));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(50);
        if (!writer.write(photo))
            bytes.clear();
        return bytes;
    }();
    return jpeg;
}

// Whether a pixel of that photo kept its colour, within what JPEG changes.
inline bool isPhotoRed(QColor pixel)
{
    return pixel.red() > 170 && pixel.green() < 60 && pixel.blue() < 60;
}
