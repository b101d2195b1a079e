#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <functional>
#include <memory>

class QImageReader;

namespace Puzzle {

// The longest side a picture too large to decode at full size is read with: plenty for any
// grid's background, and at 64 MB well within Qt's image allocation limit.
inline constexpr int kMaxPictureSide = 4096;

// Makes a reader at the start of a picture's bytes; null when the bytes cannot be reached.
using PictureReaderSource = std::function<std::unique_ptr<QImageReader>()>;

// A picture read, or why there is none.
struct FittingPicture
{
    QImage picture; // null when none was read
    QSize tooLarge; // the picture's size when it was refused as too large; else invalid
};

// Reads the picture that source's readers give. One too large to decode at full size (past
// Qt's image allocation limit, reckoned at 4 bytes a pixel whatever the format) is read scaled
// down to kMaxPictureSide on its longer side with its proportions kept; when its format cannot
// decode scaled (BMP), it is not read at all but refused as too large. A null picture when the
// bytes hold no readable one.
FittingPicture readFittingPicture(const PictureReaderSource &source);

// A puzzle's picture travels in its file as JPEG bytes.

// Decodes JPEG bytes, taking what a damaged or cut-off picture still gives. Only the JPEG
// decoder is asked, whatever the bytes look like; a picture too large to decode at full size
// is read scaled down (readFittingPicture). Empty or undecodable data gives a null image.
QImage decodePicture(QByteArrayView jpeg);

// The picture as JPEG bytes at quality 100; empty when it cannot be encoded.
QByteArray encodePicture(const QImage &picture);

} // namespace Puzzle
