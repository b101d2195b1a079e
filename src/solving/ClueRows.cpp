#include "solving/ClueRows.h"

#include "puzzle/Globals.h"

QColor Solving::clueRowColour(ClueList list, bool dark, qint64 row)
{
    const bool even = row % 2 == 0;
    const QColor blue(182, 211, 253);
    const QColor white(255, 255, 255);
    if (list == ClueList::Across)
        return even ? blue : white;
    if (dark)
        return even ? QColor(80, 80, 80) : QColor(80, 115, 170);
    return even ? white : blue;
}

QString Solving::clueRowText(ClueList list, qint64 row)
{
    // Entry 0 of the clue index names no word, and entry 0 of the clues is empty.
    const qint64 r = row + 1;
    const qint64 word = list == ClueList::Across ? Globals::acl(r) : Globals::dcl(r);
    return Globals::clist(word);
}
