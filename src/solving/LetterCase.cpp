/*
 * Switches the case in which the player's letters are stored and converts the letters already
 * typed, in place.
 */
#include "solving/LetterCase.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

bool Solving::setLetterCase(PlayerView &view, qint64 letterCase)
{
    // No placed words means no puzzle, so even the case setting is left as it was.
    if (Globals::totalwords <= 0)
        return false;
    view.plettercase = letterCase;
    for (qint64 column = 1; column <= Puzzle::kMaxColumns; ++column) {
        for (qint64 row = 1; row <= Puzzle::kMaxRows; ++row) {
            QString &letter = Globals::pletter(column, row);
            letter = letterCase != 0 ? letter.toUpper() : letter.toLower();
        }
    }
    view.drawgrid();
    return true;
}
