#pragma once

#include <QtGlobal>

class PlayerView;

namespace Solving {

// Lettercase > Uppercase (letterCase 1) and Lowercase (0): with a puzzle loaded, letters typed
// from now on are stored in that case and every letter already typed is converted to it (the
// whole 25 x 20 grid, whatever the puzzle's size), then the grid is redrawn. Without a puzzle
// nothing changes. Changing case does not make the answers unsaved. Returns whether it acted.
bool setLetterCase(PlayerView &view, qint64 letterCase);

} // namespace Solving
