#pragma once

#include <QList>
#include <QString>

class PlayerView;

namespace Grid {

// One row of a clue list: column 0 the printed clue number in plain decimal digits (read back
// as the current clue number when the row is selected), column 1 the clue text as stored.
struct ClueRow
{
    QString number;
    QString text;

    bool operator==(const ClueRow &) const = default;
};

// The rows of the Down list (clue k = 1..dc: dq(k), clist(dcl(k))) and of the Across list
// (k = 1..ac: aq(k), clist(acl(k))), in ascending clue number, from the clue index that
// numberClues built. Throws OutOfBoundsException on an index outside the model.
QList<ClueRow> downRows();
QList<ClueRow> acrossRows();

// The current clue once both lists are filled; returns the caption for the current-clue label.
// Sets view.arow and view.oldplaypick to 0. With an Across clue (ac > 0) the first one is
// current: playpick = acl(1), playdir = 2, answerlength = characters of list(acl(1)), caption
// clist(acl(1)); the window selects Across row 0 (raising its change handler) before calling
// this. With no Across clue no word is current: playpick 0, answerlength 0, currentcluenum 0,
// caption "", and the window selects no row (and redraws, as no change handler does).
// Throws OutOfBoundsException on an index outside the model.
QString takeFirstAcrossClue(PlayerView &view);

} // namespace Grid
