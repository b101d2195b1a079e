#include "autobuild/ADictionary.h"

#include "texts/AtomicFile.h"
#include "texts/Failures.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kLastLetterSlot = 26;

// The first-letter slot of a key: its first byte, upper case, minus 64 ("A" 1, "Z" 26). Keys
// that begin before "A" (digits, blanks, punctuation) share slot 0, which sorts before "A".
qint64 letterSlot(const QString &word)
{
    const QByteArray bytes = word.toUpper().toUtf8();
    if (bytes.isEmpty())
        return 0;
    return std::max<qint64>(0, qint64(quint8(bytes.at(0))) - 64);
}

QString heldKey(const QHash<QString, QString> &dict, const QString &word)
{
    const QString key = word.toUpper();
    return dict.contains(key) ? key : QString();
}

// A word is saved as it is held: a colon or a line break inside it would end it or its line
// there, and blanks around it are trimmed when the file is read, so it would read back as
// another word.
bool readsBackAsItself(const QString &word)
{
    return !word.contains(u':') && !word.contains(u'\r') && !word.contains(u'\n') &&
           word == word.trimmed();
}

QString oneLine(QString text)
{
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

void ADictionary::shiftIndex(qint64 slot, qint64 by)
{
    for (qint64 entry = slot; entry <= kLastLetterSlot; ++entry)
        wordIndex[entry] += by;
}

qsizetype ADictionary::insertionStart(qint64 slot, const QString &key) const
{
    // The index is exact only for a list kept sorted from empty; anywhere else (a list built
    // from lines) the walk starts at the first position.
    qsizetype start = slot > 0 ? qsizetype(wordIndex[slot - 1]) : 0;
    start = std::clamp<qsizetype>(start, 0, wordList.size());
    if (start > 0 && wordList.at(start - 1) > key)
        start = 0;
    return start;
}

bool ADictionary::AddToDictionary(const QString &word, const QString &definition)
{
    static const QRegularExpression letter(u"[\\pL]"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QString key = word.toUpper();
    if (!letter.match(word).hasMatch() || !readsBackAsItself(word) || !takesKey(key) ||
        !takesDefinition(definition) || ourDict.contains(key))
        return false;
    const qint64 slot = letterSlot(key);
    ourDict.insert(key, definition);
    m_keysAdded.append(key);
    if (NeedsSorted) {
        wordList.append(key);
        std::sort(wordList.begin(), wordList.end());
    } else {
        qsizetype at = insertionStart(slot, key);
        while (at < wordList.size() && !(wordList.at(at) > key))
            ++at;
        wordList.insert(at, key);
    }
    shiftIndex(slot, 1);
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString &word)
{
    const QString key = heldKey(ourDict, word);
    if (key.isEmpty())
        return false;
    ourDict.remove(key);
    DictionaryChanged = true;
    wordList.removeOne(key);
    m_keysAdded.removeOne(key);
    shiftIndex(letterSlot(word), -1);
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString &word, const QString &text, bool flag)
{
    const QString key = heldKey(ourDict, word);
    if (key.isEmpty())
        return false;
    if (!flag) {
        if (!takesDefinition(text))
            return false;
        ourDict[key] = text;
        DictionaryChanged = true;
        return true;
    }
    // A rename whose new word is refused must not lose the old entry: try it on a copy.
    ADictionary renamed(*this);
    const QString definition = ourDict.value(key);
    if (!renamed.RemoveFromDictionary(word) || !renamed.AddToDictionary(text, definition))
        return false;
    *this = std::move(renamed);
    DictionaryChanged = true;
    return true;
}

void ADictionary::SaveCustomDictionary(const QString &file)
{
    if (!DictionaryChanged || file.isEmpty())
        return;
    QByteArray bytes;
    for (const QString &key : std::as_const(wordList))
        bytes += (key + u" : "_s + oneLine(ourDict.value(key)) + u'\r').toUtf8();
    const QString failure = Texts::writeFileAtomically(file, bytes);
    if (!failure.isEmpty())
        throw RuntimeException(failure);
    DictionaryChanged = false;
}

bool ADictionary::FindInDictionary3(const QString &pattern, QStringList &results) const
{
    results.clear();
    static const QRegularExpression refused(u"[^\\pL{}.,*]"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (pattern.isEmpty() || refused.match(pattern).hasMatch())
        throw RegExSearchPatternException();
    const qsizetype wildcards = pattern.count(u'.') + pattern.count(u'*');
    if (pattern.size() > kMaxPatternLength || wildcards > kMaxWildcards)
        throw RegExSearchPatternException(u"The search pattern is too long."_s);
    // Every key is examined: the first-letter index is exact only for a list kept sorted from
    // empty, and the expression is anchored at the key's start anyway.
    return searchKeys(wordList, u"^"_s + pattern + u"\\b"_s, results);
}
