#pragma once

#include "puzzle/Globals.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small grids for the placement tests: an empty 25 x 20 grid, loose letters, placed words.
namespace PlacementFixture {

inline void emptyGrid()
{
    Globals::initialise();
    Globals::xzone = 25;
    Globals::yzone = 20;
}

// "c,r=L": letter L in column c, row r.
inline void putLetters(const QStringList &cells)
{
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(u'=');
        const QStringList at = parts[0].split(u',');
        Globals::letter(at[0].toLongLong(), at[1].toLongLong()) = parts[1];
    }
}

// Writes word from (x, y) and adds it to the placed words, as the generator would.
inline void placeWord(const QString &word, qint64 x, qint64 y, bool down,
                      const QString &clue = QString())
{
    for (qint64 i = 0; i < word.size(); ++i)
        Globals::letter(down ? x : x + i, down ? y + i : y) = QString(word.at(i));
    const qint64 t = ++Globals::totalwords;
    Globals::list(t) = word.toLower();
    Globals::listd(t) = down ? 1 : 2;
    Globals::listx(t) = x;
    Globals::listy(t) = y;
    Globals::clist(t) = clue;
}

inline void setWordList(const QStringList &words)
{
    Globals::wcnt = words.size();
    for (qint64 i = 1; i <= Globals::wcnt; ++i) {
        Globals::words(i) = words.at(i - 1);
        Globals::clues(i) = u"clue of "_qs + words.at(i - 1);
    }
}

// Uniform numbers from a script, then 0.5 for ever; counts the draws.
struct ScriptedRandom
{
    QList<double> values;
    int draws = 0;
    double operator()()
    {
        const double value = draws < values.size() ? values.at(draws) : 0.5;
        ++draws;
        return value;
    }
};

} // namespace PlacementFixture
