/*
 * Empties typed letters for Clear All and Clear Word. Both then run finishClear, which resets
 * typing to the word's start, redraws, repaints and clears Globals::gsavecrossword.
 */
#include "solving/ClearAnswers.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "solving/AnswerEntry.h"

#include <algorithm>

namespace {

void finishClear(PlayerView &view)
{
    // Both counters go to 0, so the next letter lands in the word's first cell and Backspace
    // cannot go back past it.
    view.currentletter = 0;
    view.letterlength = 0;
    view.drawgrid();
    view.refreshCanvas(true);
    Globals::gsavecrossword = false;
}

} // namespace

void Solving::clearAll(PlayerView &view)
{
    // Every cell of the array is emptied, not just the puzzle's own area, so stray letters from a
    // damaged file go too.
    for (qint64 column = 1; column <= Puzzle::kMaxColumns; ++column) {
        for (qint64 row = 1; row <= Puzzle::kMaxRows; ++row)
            Globals::pletter(column, row) = QString();
    }
    // Placed words past the 100th have no player's word of their own.
    const qint64 last = std::min(Globals::totalwords, Puzzle::kMaxPlayerWords);
    for (qint64 word = 1; word <= last; ++word)
        view.playwords[word] = QString();
    finishClear(view);
}

void Solving::clearWord(PlayerView &view)
{
    const qint64 word = view.playpick;
    if (word >= 0 && word <= Puzzle::kMaxPlayerWords)
        view.playwords[word] = QString();
    // A direction value other than Down or Across selects no list, so no cell is cleared.
    if (view.playdir == qint64(ClueList::Down) || view.playdir == qint64(ClueList::Across)) {
        const auto list = ClueList(view.playdir);
        // Word numbers outside 0 to kMaxWords give length 0. wordCell then rejects word 0 and any
        // word not placed.
        const qint64 length =
            word >= 0 && word <= Puzzle::kMaxWords ? Globals::list(word).size() : 0;
        for (qint64 offset = 0; offset < length; ++offset) {
            if (const auto cell = wordCell(word, list, offset))
                Globals::pletter(cell->x(), cell->y()) = QString();
        }
    }
    finishClear(view);
}
