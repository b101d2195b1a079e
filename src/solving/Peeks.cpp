/*
 * Carries out the peeks a player can take at the solution: the two hints, which first need the
 * player's consent, and the full reveal. Each one adds to Globals::peeks and redraws the view's
 * grid, and endReveal undoes both kinds.
 */
#include "solving/Peeks.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

bool Solving::peek(PlayerView &view, PeekKind kind)
{
    if (Globals::totalwords <= 0) {
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert24(), QString());
        return false;
    }
    const bool firstLetter = kind == PeekKind::FirstLetter;
    // OK is the action button and Cancel the alternate one, so the box has no cancel of its own.
    const qint64 answer =
        Globals::MessageSelect(firstLetter ? App::kHintsFirstLetter() : App::kHintsVowels(),
                               firstLetter ? App::kHintsFirstLetter1() : App::kHintsVowels1(),
                               QString(), App::kManualOK(), QString(), App::kCancel());
    // Only 1, the result of the OK action button, takes the peek; any other answer leaves the hint
    // and the peek count unchanged.
    if (answer != 1)
        return false;
    // The enum values are the hint codes, so FirstLetter stores 1 and Vowels stores 2.
    Globals::hints = qint64(kind);
    ++Globals::peeks;
    view.drawgrid();
    return true;
}

void Solving::revealSolution(PlayerView &view)
{
    ++Globals::peeks;
    view.showsolution = 1;
    view.drawgrid();
}

void Solving::endReveal(PlayerView &view)
{
    view.showsolution = 0;
    Globals::hints = 0;
    view.drawgrid();
}
