#pragma once

#include "solving/AnswerEntry.h"

#include <QColor>
#include <QString>

namespace Solving {

// The background of row `row` (from 0) of a clue list. The lists alternate light blue and
// white, the Across list starting with blue and the Down list with white; only the Down list
// follows the dark appearance.
QColor clueRowColour(ClueList list, bool dark, qint64 row);

// The full clue text of row `row` (from 0; -1 none) of a clue list, for a clue too long for its
// row; "" for no row. Throws OutOfBoundsException for a row past the clue index.
QString clueRowText(ClueList list, qint64 row);

} // namespace Solving
