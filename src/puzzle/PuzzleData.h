#pragma once

#include "puzzle/BoundedArray.h"

#include <QImage>
#include <QString>

namespace Puzzle {

// The model's fixed bounds.
inline constexpr qint64 kMaxColumns = 25;
inline constexpr qint64 kMaxRows = 20;
inline constexpr qint64 kMaxWords = 200;       // placed words, word list, unplaced words
inline constexpr qint64 kMaxClues = 100;       // Across clues, and Down clues
inline constexpr qint64 kMaxPlayerWords = 100; // the player's words a progress file can carry

// The largest puzzle or progress file read or written. The largest file the writer can make of
// a puzzle the program took is far smaller (the README's Decisions give the reckoning); the cap
// keeps a huge file from filling the memory before it is refused.
inline constexpr qint64 kMaxFileBytes = qint64(256) << 20;

// Indexed (column, row): column 1 to 25 from the left, row 1 to 20 from the top; 0 unused.
template <typename T>
using CellArray = BoundedArray2<T, kMaxColumns, kMaxRows>;
template <typename T>
using WordArray = BoundedArray<T, kMaxWords>;

// Everything a puzzle or progress file carries. A read fills a copy and the copy replaces the
// loaded puzzle only when the whole read succeeded.
struct PuzzleData
{
    // Grid cells.
    qint64 xzone = 0;                // columns, 1 to 25 in use
    qint64 yzone = 0;                // rows, 1 to 20 in use
    CellArray<QString> letter;       // solution letter; "" no cell, "~" filler outside the shape
    CellArray<QString> pletter;      // the player's letter; "" not filled
    CellArray<qint64> grid;          // 0 plain, 1 filler outside the shape, 2 inside the shape
    qint64 applyshape = 0;           // 1: the grid has a shape and `grid` applies

    // Placed words, 1 to totalwords. 0 placed words means no puzzle is loaded.
    qint64 totalwords = 0;
    WordArray<QString> list;         // answer
    WordArray<qint64> listd;         // 1 Down (the row grows), 2 Across (the column grows)
    WordArray<qint64> listx;         // start column, 1-based
    WordArray<qint64> listy;         // start row, 1-based
    WordArray<QString> clist;        // clue

    // The word list (every answer with its clue, 1 to wcnt) and the unplaced words.
    qint64 wcnt = 0;
    WordArray<QString> words;
    WordArray<QString> clues;
    qint64 ucnt = 0;
    WordArray<QString> ulist;

    // Texts and header numbers.
    QString author;
    QString Puzzletitle;
    QString instructions;
    QString Playerpassword;          // the answer password; "" none
    qint64 worksheet = 0;            // puzzle kind; files of a kind above 11 are refused
    qint64 direction = 0;            // a header number carried unchanged into progress files

    // Picture.
    QImage Clipart;                  // the background picture; null: none
    qint64 newbmp = 0;               // 1 picture present, 0 none, 2 none (left by the display reset)
    bool stretch = false;            // stretched to the grid rather than kept in proportion
    qint64 gposition = 0;            // picture block: 0 none, 1-5 a corner or the centre, 6 random
};

} // namespace Puzzle
