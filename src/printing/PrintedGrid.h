#pragma once

// The grid as the crossword printout draws it: fixed 20-dot cells centred across a 500-dot box
// whose left edge is x, rows from y down; the puzzle's picture under it at 80 % opacity; cells
// in the style Globals::blackouts picks (0 drop shadow, 1 blackouts, 2 plain), blue shape cells,
// clue numbers in Times 6, the player's letters and the hint letters Globals::phints asks for
// (1 first letters, 2 vowels) in Globals::puzzlefont 10, in the case view.plettercase sets.
// Cells of the picture block (view.playgrid) are left out. Renumbers the clues first (a
// numbering failure is reported and the drawing goes on); writes Globals::scalecrossx/y; reads
// everything else. Yields to the event loop (without user input) after every cell and row.

#include <QtGlobal>

class PlayerView;

namespace Printing {

class Graphics;

void drawCrossword(Graphics &g, PlayerView &view, qint64 x, qint64 y);

// How far below y the grid drawCrossword draws reaches: its rows with the offset squares 4 dots
// under the last, or the puzzle's picture when that reaches further.
qint64 printedGridHeight();

} // namespace Printing
