#pragma once

#include "puzzle/Globals.h"

#include <QString>

// A 10 x 8 grid with three placed words: 1 Across HELLO and 1 Down HAT from (3, 4), and
// 2 Down LOT from (5, 4), crossing HELLO at its L. The Down list shows HAT, then LOT.
inline void loadSmallPuzzle()
{
    using namespace Qt::StringLiterals;
    Globals::xzone = 10;
    Globals::yzone = 8;
    const auto place = [](qint64 word, const QString &answer, qint64 direction, qint64 column,
                          qint64 row, const QString &clue) {
        Globals::list(word) = answer;
        Globals::listd(word) = direction;
        Globals::listx(word) = column;
        Globals::listy(word) = row;
        Globals::clist(word) = clue;
        for (qint64 k = 0; k < answer.size(); ++k) {
            if (direction == 2)
                Globals::letter(column + k, row) = answer.mid(k, 1);
            else
                Globals::letter(column, row + k) = answer.mid(k, 1);
        }
    };
    place(1, u"HELLO"_s, 2, 3, 4, u"A greeting"_s);
    place(2, u"HAT"_s, 1, 3, 4, u"Worn on the head"_s);
    place(3, u"LOT"_s, 1, 5, 4, u"A great many"_s);
    Globals::totalwords = 3;
    Globals::wcnt = 3;
    Globals::clnum(3, 4) = 1;
    Globals::clnum(5, 4) = 2;
    Globals::ac = 1;
    Globals::aq(1) = 1;
    Globals::acl(1) = 1;
    Globals::dc = 2;
    Globals::dq(1) = 1;
    Globals::dcl(1) = 2;
    Globals::dq(2) = 2;
    Globals::dcl(2) = 3;
}
