#pragma once

#include <QString>
#include <QStringList>

namespace AutoBuild {

// What word selection and puzzle creation read from the "Dictionary Search Options" window,
// and the window's own build state. The window implements it; tests stand in a small fake, so
// a whole build runs without the window.
class SearchOptionsForm
{
public:
    virtual ~SearchOptionsForm() = default;

    // EFMaxWords: the number of words asked for, as typed; selection writes back a clamped
    // count ("30", "100").
    virtual QString maxWordsText() const = 0;
    virtual void setMaxWordsText(const QString &text) = 0;
    // The text of the selected row of WordlenPopMenu: "Random", "4" ... "10".
    virtual QString wordLengthText() const = 0;
    // SuffixEF and PrefixEF, as typed.
    virtual QString suffixText() const = 0;
    virtual QString prefixText() const = 0;
    // Closes the window; creation does so once the new word list is filled.
    virtual void closeWindow() = 0;

    // The window's build state; each opening starts with these values.
    QStringList xlist;      // the picked words, sorted, after selection
    qint64 cnt = 0;         // words accepted so far by the random pick
    qint64 dictwordlen = 0; // letters per word, 0 for any ("Random")
    QString Dictsuffix;     // the suffix, trimmed
    QString DictPrefix;     // the prefix, trimmed
};

} // namespace AutoBuild
