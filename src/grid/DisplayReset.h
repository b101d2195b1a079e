#pragma once

#include <QSize>
#include <QString>

class PlayerView;

namespace Grid {

// The display reset, run when the window opens and before a file from outside the Open command
// is read. The window runs, in this order: beginDisplayReset; stop Timer2; draw the
// placeholder; refill the clue lists when Globals::totalwords > 0; finishDisplayReset; then the
// labels (font size, "0" in the peek counter, the prompt in the current-clue label).

// Before the placeholder: Globals::Buffpicture becomes a new 800 x 600 picture; the player's
// letters (columns 1..25, rows 1..20) and the player's words (1..100) are emptied; upper case
// (view.plettercase 1); any running reveal ends (view.showsolution 0, Globals::hints 0), so a
// solution never shows on the next puzzle without a counted peek; grid 25 x 20; reference size
// oldx 800, oldy 611 with pscalex = width / 800 and pscaley = height / 611 of windowSize;
// view.oldplaypick 0. Leaves the puzzle itself, the selection, playgrid and the clock alone.
void beginDisplayReset(PlayerView &view, QSize windowSize);

// What the labels show after the reset.
struct ResetLabels
{
    QString peekCount;     // the peek counter's caption, "0"
    double labelPointSize; // the six labels' font size, 14 x Globals::pscaley
};

// After the clue lists: no picture (Globals::Clipart null, newbmp 2), no peeks, nothing to save
// (Globals::gsavecrossword true).
ResetLabels finishDisplayReset();

// The model's part of clearing the puzzle before a new one is built. Stores "Newfw" in
// resizer::rsModule first. The window clears both clue lists before it, and empties the
// current-clue label and redraws after it.
// No placed words and no word list (totalwords, wcnt 0); entries 0..200 of list, words, clues
// emptied and of listd, listx, listy set to 0; every cell 0..25 x 0..20 without solution
// letter, player's letter or picture-block mark (view.playgrid 0); grid 25 x 20, direction 0;
// only while a picture is present (newbmp 1): gposition 0, no picture, newbmp 0.
// Leaves clist, the unplaced words, the clue index, the player's words, peeks and the letter
// case alone.
void clearPuzzle(PlayerView &view);

} // namespace Grid
