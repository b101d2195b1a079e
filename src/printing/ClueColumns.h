#pragma once

#include <QtGlobal>

// The Across and Down clue lists of the crossword printout, side by side in the page's four
// columns (numbers right-aligned in 1 and 3, texts wrapped in 2 and 4), each list at its own
// running line, both running on to further sheets. No clue is split; a clue that does not fit
// waits for the next sheet, except one taller than a whole column, of which the words that fit
// are placed where a later sheet's clues begin (the rest is left out) so the layout always ends.
// Returns when both lists are done or the page has stopped (end of the page range, cancelled
// job).
//
// Expects the report's columns, Globals::cluecolumns 2 and, on entry, CurrentLineAcross =
// CurrentLineDown = CurrentLine and PrintAcross = PrintDown = true. Yields (without user
// input) once per word and per pass.

namespace Printing {

class Page;
class Printer;

void printCrossClues(Page &page, Printer &printer);

// The height of the taller of the first Across and the first Down clue, as printCrossClues
// measures them (0 without clues). Expects the report's columns; leaves the context's font as
// it was.
qint64 firstCluesHeight(Page &page);

// The sorted answer block below the clues (four or three columns of answers in upper case).
void wordlistPuzzle(Page &page, Printer &printer);

} // namespace Printing
