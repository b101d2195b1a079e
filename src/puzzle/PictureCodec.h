#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace Puzzle {

// A puzzle's picture travels in its file as JPEG bytes.

// Decodes JPEG bytes, taking what a damaged or cut-off picture still gives. Only the JPEG
// decoder is asked, whatever the bytes look like, and Qt's image allocation limit applies.
// Empty or undecodable data gives a null image.
QImage decodePicture(QByteArrayView jpeg);

// The picture as JPEG bytes at quality 100; empty when it cannot be encoded.
QByteArray encodePicture(const QImage &picture);

} // namespace Puzzle
