#pragma once

#include "puzzle/PictureCodec.h"

#include <QImage>
#include <QString>

// The background picture of the next built puzzle, kept in the shared puzzle state
// (Globals::Clipart, newbmp, stretch, gposition) so the main window draws it too.
namespace AutoBuild {

// Answers of the fit question.
enum FitAnswer : qint64 {
    FitNone = 0,         // the box closed some other way
    FitProportional = 1, // keep the picture's proportions
    FitCancel = 2,
    FitStretch = 3, // stretch it to the area
};

// A picture file read, or why there is no picture.
struct PictureFile : Puzzle::FittingPicture
{
    bool notRegular = false; // a FIFO, a device, a folder: refused before it was opened
};

// The file's picture, read by its content whatever its name says; one too large to decode at
// full size is read scaled down, or refused as too large when its format cannot decode scaled
// (Puzzle::readFittingPicture). Only a regular file is opened (opening a FIFO waits for a
// writer). A null picture when it holds none or cannot be read.
PictureFile readPicture(const QString &file);

// A picture dropped on the picture area, after the fit question: Proportional or Stretch make
// it the background (newbmp 1); any other answer keeps what was set before. Shape mode and the
// picture block stay as they are.
void takeDroppedPicture(const QImage &picture, qint64 answer);

// The answer to the fit question after the Graphic button put a picture into Globals::Clipart:
// Proportional or Stretch leave shape mode and make it the background in the whole area
// (newbmp 1, gposition 0); Cancel takes the picture away, together with the one before.
void answerChosenPicture(qint64 answer);

// Shape mode off: no cell codes, and the filler cells outside the shape emptied.
void leaveShapeMode();

// No background picture; newbmp 0, so no save claims a picture it does not carry.
void removePicture();

} // namespace AutoBuild
