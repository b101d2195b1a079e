#pragma once

#include "puzzle/PuzzleData.h"

#include <QByteArrayView>

namespace Puzzle {

// The player's word per word-list entry, as a progress file carries them (entries 1 to 100).
using PlayerWords = BoundedArray<QString, kMaxPlayerWords>;

enum class ReadStatus {
    Loaded,       // the whole puzzle was read
    BadVersion,   // line 1 is neither 6 nor 5: nothing else was read
    KindRefused,  // the puzzle kind is above 11: nothing after the header was read
    LoadingError, // an entry beyond the model's bounds, or the file ended before a line its
                  // counts call for: the read stopped there
};

// The block a loading error stopped in.
enum class ReadBlock {
    None,
    GridSize,      // index = width, row = height, as read: a count below 0, or one above its
                   // bound while the other count gives no cells
    Cells,         // index = column, row = row of the first cell beyond the grid bounds
    PlacedWords,   // index = the first placed word beyond 200
    WordList,      // index = the first word-list word beyond 200
    UnplacedWords, // index = the first unplaced word beyond 200
    PlayerWords,   // index = the first player's word beyond 100
    FileEnd,       // the file ended before this line (a damaged file); index and row 0
    Failure,       // anything else (out of memory); index and row 0
};

struct ReadStop
{
    ReadBlock block = ReadBlock::None;
    qint64 index = 0;
    qint64 row = 0;
    qint64 line = 0; // the file line (1-based) that was not stored

    bool operator==(const ReadStop &) const = default;
};

struct ReadResult
{
    ReadStatus status = ReadStatus::LoadingError;
    qint64 version = 0; // line 1 as read: 6 or 5, or the refused value
    ReadStop stop;      // where a loading error stopped the read
    // The staged model: the current one with everything the file gave stored over it. Commit
    // it only when the status is Loaded.
    PuzzleData puzzle;
    PlayerWords playwords;
    // Why a loading error happened, when something other than the bytes says so (the file could
    // not be read at all, or memory ran out): the loading error's explanation. Empty otherwise.
    QString reason;
};

// Reads a puzzle or progress file (layout version 6 or 5) from its raw bytes into a copy of the
// current model. Cells and entries beyond the file's counts keep their current values, except
// that the word list and its clues start empty; wcnt ends as totalwords + ucnt. The player's
// words block is read only when withPlayerWords is set (files named *.qlptext) and only from a
// version 6 file. A file that ends before a line its header or counts call for is damaged and
// refused as a loading error (ReadBlock::FileEnd); only the answer password, the picture position
// and the picture flag may be missing, and a last line without its line end counts. A load has
// 0 to kMaxColumns columns and 0 to kMaxRows rows. Never throws; no input makes it loop or
// allocate beyond a small multiple of its size, apart from the picture, which is bounded by Qt's
// image allocation limit (see decodePicture).
ReadResult readPuzzleFile(QByteArrayView bytes, bool withPlayerWords, const PuzzleData &current,
                          const PlayerWords &currentWords) noexcept;

} // namespace Puzzle
