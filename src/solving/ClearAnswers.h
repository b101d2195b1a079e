#pragma once

class PlayerView;

namespace Solving {

// Clear All, once confirmed: empties every cell of the 25 x 20 grid and the player's words of
// the placed words (up to the 100 a progress file carries), puts typing back to the start of
// the selected word, redraws and repaints at once, and marks the answers unsaved.
void clearAll(PlayerView &view);

// Clear Word, once confirmed: empties the cells of the selected word in the selected direction
// (shared crossing cells too; cells outside the grid are skipped) and its player's word, then
// finishes like clearAll. With no word selected no cell is cleared, but the rest still runs.
void clearWord(PlayerView &view);

} // namespace Solving
