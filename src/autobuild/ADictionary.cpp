/*
 * Builds the dictionary from lines already read into Globals::tempwc. Each line passes through
 * parseLine and addLine into ourDict, wordList and m_keysAdded, in file order. An empty or failed
 * load shows a Dictionary Error box instead of reaching the caller. Lookups upper-case the word
 * handed in, since every stored key is upper case.
 */
#include "autobuild/ADictionary.h"

#include "autobuild/BuildCursor.h"
#include "autobuild/LetterMatch.h"
#include "puzzle/Globals.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoadError = u"Dictionary Error"_s;
const QString kWrongFormatNil =
    u"There has been a problem loading the Dictionary. It is most likely "
    "the wrong format. Check the manual.(Nil)"_s;
const QString kWrongFormatOut =
    u"There has been a problem loading the Dictionary. It is most likely "
    "the wrong format. Try using Import in the File Menu(Out)"_s;

// Drops only leading white space: "  a fruit  " becomes "a fruit  ", so a definition keeps its
// trailing blanks.
QString trimmedStart(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

// Shows the Nil message first; if restoring the cursor or showing that box throws
// OutOfBoundsException, it tries again with the Out message, and any other exception goes on to
// the caller.
void reportLoadFailure()
{
    try {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(kLoadError, kWrongFormatNil, QString());
    } catch (const OutOfBoundsException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(kLoadError, kWrongFormatOut, QString());
    }
}

} // namespace

ADictionary::ADictionary()
{
    // An empty dictionary grows only by editing, so AddToDictionary sorts wordList after each
    // addition.
    NeedsSorted = true;
}

ADictionary::ADictionary(const QString &file)
{
    Q_UNUSED(file); // the lines were read already; the name only says where they came from
    try {
        if (Globals::tempwc.isEmpty())
            throw NilObjectException(u"The word list is empty."_s);
        buildFromLines(Globals::tempwc);
        // Lines that all break the loader's limits leave the same empty list as no lines.
        if (wordList.isEmpty())
            throw NilObjectException(u"No line of the word list was taken."_s);
    } catch (const std::exception &) {
        // Every failure while building counts as a missing object; what was built stays.
        reportLoadFailure();
    }
}

void ADictionary::buildFromLines(const QStringList &lines)
{
    DictionaryChanged = false;
    // Lines keep their file order, so later additions by editing walk to their place instead of
    // re-sorting the whole list.
    NeedsSorted = false;
    wordList.clear();
    wordList.reserve(lines.size());
    m_keysAdded.clear();
    // Room for one entry per line; skipped and duplicate lines just leave some of it unused.
    ourDict.reserve(lines.size());
    for (const QString &line : lines)
        addLine(line);
}

bool ADictionary::parseLine(const QString &line, QString &key, QString &definition)
{
    const qsizetype colon = line.indexOf(u':');
    // A line without ":" names no word, and an empty word could never be picked or solved.
    if (colon < 0)
        return false;
    QString word = line.left(colon).trimmed().toUpper();
    if (!takesKey(word))
        return false;
    // For "apple : a fruit: red" the split is at the first colon, giving key "APPLE" and
    // definition "a fruit: red".
    QString meaning = trimmedStart(line.mid(colon + 1));
    if (!takesDefinition(meaning))
        return false;
    key = std::move(word);
    definition = std::move(meaning);
    return true;
}

bool ADictionary::takesKey(const QString &key)
{
    if (key.isEmpty() || key.size() > kMaxKeyLength)
        return false;
    // A surrogate unit marks a character beyond the basic plane, which a grid cell cannot hold, so
    // such a key is refused.
    return std::none_of(key.cbegin(), key.cend(), [](QChar c) { return c.isSurrogate(); });
}

bool ADictionary::takesDefinition(const QString &definition)
{
    return AutoBuild::characterCount(definition) <= kMaxDefinitionLength;
}

bool ADictionary::addLine(const QString &line)
{
    QString key;
    QString definition;
    // A duplicate is refused, so the first definition read for a word is the one kept.
    if (!parseLine(line, key, definition) || ourDict.contains(key))
        return false;
    ourDict.insert(key, definition);
    wordList.append(key);
    m_keysAdded.append(key);
    return true;
}

bool ADictionary::contains(const QString &word) const
{
    return ourDict.contains(word.toUpper());
}

QString ADictionary::GetDefinition(const QString &word) const
{
    const auto found = ourDict.constFind(word.toUpper());
    if (found != ourDict.cend())
        return found.value();
    // The word comes back in the case it was handed in, not upper-cased.
    return word + u" is not in this Dictionary"_s;
}
