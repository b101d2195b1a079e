#pragma once

#include "puzzle/Globals.h"

#include <QString>

// A puzzle 25 columns wide and `rows` rows high (20 unless told) with many clues, written
// straight into the model: Across words of four letters at columns 1, 6, 11, 16 and 21 of every
// row, Down words of two letters (one in the last row) from the gaps at columns 5, 10, 15, 20
// and 25: up to 5 x rows of each. Clue k of a direction reads "<Across|Down> clue k" followed by
// `padding`, so its height can be chosen.
namespace LongPuzzle {

// Padding long enough to wrap a clue onto a second line of a clue column.
inline const QString kWrappingPadding =
    QStringLiteral(" with enough words in it to wrap onto a second line");

inline void place(const QString &answer, qint64 direction, qint64 column, qint64 row,
                  const QString &clue)
{
    const qint64 w = ++Globals::totalwords;
    Globals::list(w) = answer;
    Globals::listd(w) = direction;
    Globals::listx(w) = column;
    Globals::listy(w) = row;
    Globals::clist(w) = clue;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const qint64 c = direction == 2 ? column + i : column;
        const qint64 r = direction == 2 ? row : row + i;
        Globals::letter(c, r) = answer.mid(i, 1);
    }
}

inline void make(qint64 acrossWords, qint64 downWords, const QString &padding = QString(),
                 qint64 rows = 20)
{
    Globals::xzone = 25;
    Globals::yzone = rows;
    Globals::totalwords = 0;
    qint64 across = 0;
    qint64 down = 0;
    for (qint64 row = 1; row <= rows; ++row) {
        for (qint64 block = 0; block < 5; ++block) {
            if (across < acrossWords) {
                ++across;
                place(QStringLiteral("WORD"), 2, 1 + 5 * block, row,
                      QStringLiteral("Across clue %1%2").arg(across).arg(padding));
            }
            if (down < downWords) {
                ++down;
                place(row < rows ? QStringLiteral("AE") : QStringLiteral("A"), 1, 5 + 5 * block,
                      row, QStringLiteral("Down clue %1%2").arg(down).arg(padding));
            }
        }
    }
}

} // namespace LongPuzzle
