#pragma once

#include <QString>

namespace AutoBuild {

// The one rule by which the generator compares letters and words without regard to case
// (Unicode simple case folding): the letter search, the fit test, the clue lookup and the
// unplaced list all use it.
inline bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// A cell holds a letter: one character equal to it; an empty cell holds none.
inline bool sameLetter(const QString &cell, QChar letter)
{
    return cell.size() == 1 ? sameLetter(cell.at(0), letter)
                            : QString::compare(cell, QString(letter), Qt::CaseInsensitive) == 0;
}

inline bool sameWord(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace AutoBuild
