#pragma once

#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleFileReader.h"

#include <QByteArray>

namespace Puzzle {

// Why a progress file could not be produced. Every limit is checked before any byte is made.
enum class WriteRefusal {
    None,
    GridTooLarge,           // more than 25 columns or 20 rows of cells
    TooManyPlacedWords,     // more than 200 placed words
    TooManyWordListEntries, // more than 100 word-list entries: only 100 player's words fit
    TooManyUnplacedWords,   // more than 200 unplaced words
    PictureNotEncoded,      // the picture could not be turned into JPEG bytes
    TooLarge,               // the file would hold more bytes than a reader takes
    Failure,                // out of memory
};

struct WriteResult
{
    WriteRefusal refusal = WriteRefusal::Failure;
    QByteArray bytes; // the whole file; empty when refused

    bool ok() const noexcept { return refusal == WriteRefusal::None; }
};

// The exact bytes of a version 6 progress file for the model and the player's words: UTF-8
// lines ending in CR LF, the kind written as 1, and after a picture flag of "11" or "12" the
// picture as "*BMP*" and JPEG bytes at quality 100. A line end inside a text value is written
// as one blank, so every value stays on its line. A file of more than mostBytes bytes is
// refused, so no file is written that the readers would refuse. Never throws; a refusal
// produces no bytes.
WriteResult writeProgressFile(const PuzzleData &puzzle, const PlayerWords &playwords,
                              qint64 mostBytes = kMaxFileBytes) noexcept;

} // namespace Puzzle
