#pragma once

#include <QtGlobal>

class PlayerView;

namespace Solving {

// What a reveal shows for four seconds (Globals::hints).
enum class PeekKind : qint64 { FirstLetter = 1, Vowels = 2 };

// Show First Letter / Show Vowels: without a puzzle, says so and returns false; otherwise asks
// the player to accept the cost and, on OK, sets the hint, counts the peek (Globals::peeks) and
// redraws the grid. Returns whether a peek was taken: the caller then starts the reveal timer
// and shows the new count. Peeks do not make the answers unsaved.
bool peek(PlayerView &view, PeekKind kind);

// The whole solution, after the answer password was accepted and the warning confirmed:
// counts the peek and redraws with the solution showing. The caller starts the reveal timer
// and shows the new count.
void revealSolution(PlayerView &view);

// The end of every reveal in force: hints and solution off, grid redrawn in normal play.
void endReveal(PlayerView &view);

} // namespace Solving
