#pragma once

#include "grid/PictureBlock.h"

#include <QtGlobal>

// The word-placement generator. It lays out Globals::words 1..wcnt on the grid: the first word
// at a start the driver chooses, every later word across or down through a letter of a word
// already placed, the words that find no place in Globals::ulist. It works on the shared model
// only, never yields to the event loop (nothing can change the model during a build), and
// reports its failures itself ("Puzzle Error", "Word Placement Error").
namespace Globals {

// Runs a whole placement: clears the letters and lists; places the first word of the word list
// that has a place (down the centre column of a plain grid, on a drawn run of the shape), then
// every other word in list order but those longer than the grid; lists the words it passed
// over as unplaced after those the crossing search left, so every word of the list ends placed
// or unplaced; refreshes the main window's grid canvas. When no word has a place it says so in
// one box, places nothing and lists every word as unplaced. Random numbers (only for the first
// word on a shaped grid) come from random; the other form uses the system's generator.
void resetwords2();
void resetwords2(const Grid::RandomSource &random);

// Empties every letter cell, the unplaced list and the placed-word entries 0..totalwords; the
// cell codes too unless worksheet is 1, and then the grid is plain (applyshape 0).
void ClearWords();

// Places currword (clue currentclue) in direction pdir from (x, y) when it lies inside the grid
// (inside the shape on a shaped grid) and the fit test accepts it; check ends 1 when placed,
// 0 when not. A refusal by the fit test shows "Word Entry Error".
void Tryword(qint64 x, qint64 y);

// The fit test: may currword run from (x, y) in direction pdir? check 1 and section 0 when it
// fits; else check 0 and section the code of the refusing rule (0 for the shape test). The
// start must lie inside the cell arrays. Writes no cell.
void checkfit(qint64 x, qint64 y);

// Places currword by crossing a placed word (the newest first), else adds it in lower case to
// the unplaced list. After a placement the unplaced words get one more try. index (the word's
// place in the word list) is not used.
void Searchwords2(qint64 index);

// One pass over the unplaced list: each word that now crosses a placed word is placed, with the
// clue of its word-list entry, and taken off the list.
void tryunusedwords();

} // namespace Globals
