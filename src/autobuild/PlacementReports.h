#pragma once

#include <QtGlobal>

namespace AutoBuild {

// "Puzzle Error" with the REGENERATE advice and the code of the reporting step: 2 the driver,
// 4 the crossing search, 6 placing the first word. Sets the arrow cursor first.
void reportPuzzleError(qint64 code);

// "Puzzle Error": none of the chosen words has a place in the grid, so nothing is built. Sets
// the arrow cursor first.
void reportNoWordFits();

// Writes Globals::currword from (x, y) in direction Globals::pdir, letters in the word's own
// case, and adds it to the placed words (answer in lower case, clue Globals::currentclue).
void writeCurrentWord(qint64 x, qint64 y);

} // namespace AutoBuild
