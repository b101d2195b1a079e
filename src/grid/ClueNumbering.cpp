#include "grid/ClueNumbering.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/ErrorReport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDown = 1;
constexpr qint64 kAcross = 2;

// The last placed word that starts at (column, row) in direction; 0 when there is none.
qint64 lastWordStartingAt(qint64 column, qint64 row, qint64 direction)
{
    qint64 found = 0;
    for (qint64 w = 1; w <= Globals::totalwords; ++w) {
        if (Globals::listx(w) == column && Globals::listy(w) == row &&
            Globals::listd(w) == direction)
            found = w;
    }
    return found;
}

// The directions of the words starting at (column, row), in word order, go into the scratch
// list; returns how many there are.
qint64 collectStarts(qint64 column, qint64 row)
{
    qint64 count = 0;
    for (qint64 w = 1; w <= Globals::totalwords; ++w) {
        if (Globals::listx(w) == column && Globals::listy(w) == row)
            Globals::clue(++count) = Globals::listd(w);
    }
    return count;
}

// Stores the next clue of one direction before counting it, so a 101st clue fails without
// leaving a count that readers would follow past the index's end.
void addDown(PlayerView &view, qint64 number, qint64 word)
{
    Globals::dq(Globals::dc + 1) = number;
    Globals::dcl(Globals::dc + 1) = word;
    ++Globals::dc;
    view.DownClues.append(Globals::clist(word));
}

void addAcross(PlayerView &view, qint64 number, qint64 word)
{
    Globals::aq(Globals::ac + 1) = number;
    Globals::acl(Globals::ac + 1) = word;
    ++Globals::ac;
    view.acrossClues.append(Globals::clist(word));
}

} // namespace

void Grid::numberClues(PlayerView &view)
{
    resizer::rsModule = u"pclunumn"_s;
    Globals::ac = 0;
    Globals::dc = 0;
    Globals::clnum.fill(0);

    qint64 number = 0;
    for (qint64 r = 1; r <= Globals::yzone; ++r) {
        for (qint64 c = 1; c <= Globals::xzone; ++c) {
            if (Globals::letter(c, r).isEmpty())
                continue;
            const qint64 starts = collectStarts(c, r);
            qint64 down = 0;
            qint64 across = 0;
            if (starts == 1) {
                down = Globals::clue(1) == kDown ? lastWordStartingAt(c, r, kDown) : 0;
                across = Globals::clue(1) == kAcross ? lastWordStartingAt(c, r, kAcross) : 0;
            } else if (starts == 2) {
                // Two words share the cell's one number; a direction without a word of its own
                // gets no entry rather than a word left over from another puzzle.
                down = lastWordStartingAt(c, r, kDown);
                across = lastWordStartingAt(c, r, kAcross);
            }
            if (down == 0 && across == 0)
                continue;
            const qint64 next = number + 1;
            if (down != 0) {
                addDown(view, next, down);
                Globals::clnum(c, r) = next;
            }
            if (across != 0) {
                addAcross(view, next, across);
                Globals::clnum(c, r) = next;
            }
            number = next;
        }
    }
}
