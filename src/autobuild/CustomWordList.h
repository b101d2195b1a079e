#pragma once

#include "texts/Failures.h"

#include <QString>
#include <QStringList>

#include <limits>

namespace AutoBuild {

// A file that is not read as a word list: not a regular file, or larger than the reader takes.
// The message is the one the user is shown.
class WordListRefused : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
};

// The largest word list file read. A list of real words is far smaller; the cap keeps a huge
// file from filling the memory and holding the window.
inline constexpr qint64 kMaxWordListBytes = 256 * 1024 * 1024;

// The whole text of a word list file, read as UTF-8. Only a regular file of at most mostBytes
// bytes is read: anything else (a FIFO, a device, a folder, a larger file) throws
// WordListRefused before it is read. Throws NilObjectException when the file cannot be opened.
QString readWordListText(const QString &path, qint64 mostBytes = kMaxWordListBytes);

// The text's lines, split at CR LF, LF or CR alike, so that lists written on any system (and
// the dictionary's own saves, which end lines in CR) load. A line end after the last line
// adds no empty line. Throws TooManyEntries, without splitting further, when the text holds
// more than mostLines lines, empty ones included; its message speaks of a word list.
QStringList wordListLines(const QString &text,
                          qsizetype mostLines = std::numeric_limits<qsizetype>::max());

// Whether the text can be a "WORD : CLUE" list: it holds a colon somewhere.
inline bool looksLikeWordList(const QString &text)
{
    return text.contains(QLatin1Char(':'));
}

} // namespace AutoBuild
