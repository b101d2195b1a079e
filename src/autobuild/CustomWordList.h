#pragma once

#include <QString>
#include <QStringList>

#include <limits>

namespace AutoBuild {

// The whole text of a word list file, read as UTF-8. Throws NilObjectException when the file
// cannot be opened.
QString readWordListText(const QString &path);

// The text's lines, split at CR LF, LF or CR alike, so that lists written on any system (and
// the dictionary's own saves, which end lines in CR) load. A line end after the last line
// adds no empty line. Throws TooManyEntries, without splitting further, when the text holds
// more than mostLines lines, empty ones included.
QStringList wordListLines(const QString &text,
                          qsizetype mostLines = std::numeric_limits<qsizetype>::max());

// Whether the text can be a "WORD : CLUE" list: it holds a colon somewhere.
inline bool looksLikeWordList(const QString &text)
{
    return text.contains(QLatin1Char(':'));
}

} // namespace AutoBuild
