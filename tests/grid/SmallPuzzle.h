#pragma once

#include "puzzle/Globals.h"

#include <QString>

// Hand-made puzzles for the grid tests, written straight into the model.
namespace SmallPuzzle {

inline constexpr qint64 kDown = 1;
inline constexpr qint64 kAcross = 2;

// An empty grid of columns x rows with no words.
inline void start(qint64 columns, qint64 rows)
{
    Globals::xzone = columns;
    Globals::yzone = rows;
    Globals::totalwords = 0;
}

// Places the next word: its answer, direction and start cell, its clue, and its letters in the
// cells it covers (cells are not checked against the grid's size).
inline qint64 place(const QString &answer, qint64 direction, qint64 column, qint64 row,
                    const QString &clue = QString())
{
    const qint64 w = ++Globals::totalwords;
    Globals::list(w) = answer;
    Globals::listd(w) = direction;
    Globals::listx(w) = column;
    Globals::listy(w) = row;
    Globals::clist(w) = clue.isNull() ? QStringLiteral("Clue for ") + answer : clue;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const qint64 c = direction == kAcross ? column + i : column;
        const qint64 r = direction == kAcross ? row : row + i;
        Globals::letter(c, r) = answer.mid(i, 1);
    }
    return w;
}

// The grid of the worked example: 4 x 3; word 1 Across and word 2 Down from (1,1), word 3 Down
// from (4,1), word 4 Across from (2,3).
inline void workedExample()
{
    start(4, 3);
    place(QStringLiteral("CARD"), kAcross, 1, 1);
    place(QStringLiteral("COW"), kDown, 1, 1);
    place(QStringLiteral("DIG"), kDown, 4, 1);
    place(QStringLiteral("WAG"), kAcross, 2, 3);
}

} // namespace SmallPuzzle
