#pragma once

#include <QString>

namespace AutoBuild {

// Characters as "Letters per word" counts them: a character beyond the basic plane, two UTF-16
// units, is one.
inline qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (const QChar c : text) {
        if (!c.isLowSurrogate())
            ++count;
    }
    return count;
}

// The one rule by which the generator compares letters and words without regard to case
// (Unicode simple case folding): the letter search, the fit test, the clue lookup and the
// unplaced list all use it.
inline QChar foldedLetter(QChar c)
{
    // Most letters are A to Z: folded here without the table lookup.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 0x20) : u);
    return c.toCaseFolded();
}

inline bool sameLetter(QChar a, QChar b)
{
    return a == b || foldedLetter(a) == foldedLetter(b);
}

// The word's letters folded once, for scans that compare them many times.
inline QString foldedLetters(const QString &word)
{
    QString folded(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i)
        folded[i] = foldedLetter(word.at(i));
    return folded;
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
