#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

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

// A valid width x height BMP of 256 colours, run-length encoded, so a picture of hundreds of
// megabytes as pixels takes a few on disk: every row one colour, the rows fading from red to
// black. Qt reads BMP only at full size.
inline QByteArray runLengthBitmap(qint32 width, qint32 height)
{
    QByteArray pixels;
    for (qint32 row = 0; row < height; ++row) {
        const char colour = char(row * 256 / height);
        for (qint32 left = width; left > 0; left -= 255)
            pixels.append(char(left < 255 ? left : 255)).append(colour);
        pixels.append('\0').append('\0'); // end of the row
    }
    pixels.append('\0').append('\1'); // end of the picture
    const auto u16 = [](QByteArray &to, quint16 v) {
        v = qToLittleEndian(v);
        to.append(reinterpret_cast<const char *>(&v), 2);
    };
    const auto u32 = [](QByteArray &to, quint32 v) {
        v = qToLittleEndian(v);
        to.append(reinterpret_cast<const char *>(&v), 4);
    };
    const quint32 offset = 14 + 40 + 256 * 4;
    QByteArray bmp("BM");
    u32(bmp, offset + quint32(pixels.size()));
    u32(bmp, 0);
    u32(bmp, offset);
    u32(bmp, 40); // the information header
    u32(bmp, quint32(width));
    u32(bmp, quint32(height));
    u16(bmp, 1);                      // planes
    u16(bmp, 8);                      // bits per pixel
    u32(bmp, 1);                      // 8-bit run-length encoding
    u32(bmp, quint32(pixels.size())); // the encoded pixels' size
    u32(bmp, 2835);                   // 72 dots per inch
    u32(bmp, 2835);
    u32(bmp, 256); // colours
    u32(bmp, 0);
    for (int i = 0; i < 256; ++i)
        bmp.append('\0').append('\0').append(char(i)).append('\0'); // blue, green, red
    return bmp + pixels;
}
