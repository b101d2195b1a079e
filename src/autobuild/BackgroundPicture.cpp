/*
 * Reads picture files and applies the fit question's answer to the shared background state in
 * Globals: Clipart holds the picture, newbmp tells whether there is one, stretch chooses the fit
 * and gposition the place. Removing the picture clears Clipart and newbmp together.
 */
#include "autobuild/BackgroundPicture.h"

#include "puzzle/Globals.h"
#include "puzzle/PictureCodec.h"
#include "puzzle/RegularFile.h"

#include <QImageReader>

#include <memory>

using namespace Qt::StringLiterals;

AutoBuild::PictureFile AutoBuild::readPicture(const QString &file)
{
    PictureFile result;
    const Puzzle::OpenedFile in = Puzzle::openRegularFile(file);
    if (!in.file) {
        result.notRegular = in.refusal == Puzzle::FileRefusal::NotRegular;
        return result;
    }
    QFile *device = in.file.get();
    // The factory rewinds the file before each reader it makes, so readFittingPicture can open it
    // afresh, say to read it scaled down; a failed seek gives no reader.
    static_cast<Puzzle::FittingPicture &>(result) =
        Puzzle::readFittingPicture([device]() -> std::unique_ptr<QImageReader> {
            if (!device->seek(0))
                return nullptr;
            auto reader = std::make_unique<QImageReader>(device);
            reader->setDecideFormatFromContent(true);
            return reader;
        });
    return result;
}

void AutoBuild::takeDroppedPicture(const QImage &picture, qint64 answer)
{
    // FitCancel and FitNone (0) leave every value as it was.
    if (answer != FitProportional && answer != FitStretch)
        return;
    Globals::stretch = answer == FitStretch;
    Globals::Clipart = picture;
    // newbmp follows the picture: a null one gives 0.
    Globals::newbmp = picture.isNull() ? 0 : 1;
}

void AutoBuild::answerChosenPicture(qint64 answer)
{
    if (answer == FitProportional || answer == FitStretch) {
        Globals::stretch = answer == FitStretch;
        // Shape mode is left only when applyshape is exactly 1.
        if (Globals::applyshape == 1)
            leaveShapeMode();
        Globals::newbmp = Globals::Clipart.isNull() ? 0 : 1;
        Globals::gposition = 0;
    } else if (answer == FitCancel) {
        removePicture();
    }
    // Any other answer keeps the new picture in place and the state as it was.
}

void AutoBuild::leaveShapeMode()
{
    Globals::applyshape = 0;
    // Both bounds are inclusive, so index 0 and kMaxColumns or kMaxRows are cleared too.
    for (qint64 column = 0; column <= Puzzle::kMaxColumns; ++column) {
        for (qint64 row = 0; row <= Puzzle::kMaxRows; ++row) {
            Globals::grid(column, row) = 0;
            // Only cells holding exactly "~" lose their letter; every other letter stays.
            if (Globals::letter(column, row) == u"~"_s)
                Globals::letter(column, row).clear();
        }
    }
}

void AutoBuild::removePicture()
{
    Globals::Clipart = QImage();
    Globals::newbmp = 0;
}
