#pragma once

#include "puzzle/BoundedArray.h"
#include "texts/Failures.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>

// A word database or word list holds more rows than the loader reads (ADictionary::kMaxRows):
// it is not loaded. The message is the one the user is shown.
class TooManyEntries : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
};

// The in-memory word list the automatic builder picks its words and clues from: upper-case
// words mapped to their definitions, kept in the order they were added (database order).
//
// Line format, one entry per line: the word, a colon, the definition ("APPLE : a fruit"). The
// word ends at the first ":"; later colons belong to the definition. Nothing is escaped.
class ADictionary
{
public:
    // An empty dictionary whose additions keep the word list sorted (NeedsSorted true).
    ADictionary();
    // Builds the dictionary from the lines of Globals::tempwc; file names where they came from
    // and is not read. An empty line list, one whose lines the loader all skips (parseLine), or
    // any failure while building shows "Dictionary Error" and leaves the entries built so far,
    // so the caller gets an object to store in Globals::myDictionary; only a failure of that
    // box itself reaches the caller.
    explicit ADictionary(const QString &file);
    virtual ~ADictionary() = default;

    ADictionary(const ADictionary &) = default;
    ADictionary &operator=(const ADictionary &) = default;

    // Splits one line at its first ":": key = the text before it, trimmed, upper case;
    // definition = the text after it with leading white space removed (trailing kept).
    // False, and nothing set, for a line without ":", or whose key or definition the loader
    // does not take (takesKey, takesDefinition).
    static bool parseLine(const QString &line, QString &key, QString &definition);

    // The limits of what the loader takes, and editing keeps: a key (as stored, upper case) of
    // 1 to kMaxKeyLength characters, none beyond the basic plane (a grid cell holds one UTF-16
    // unit); a definition of at most kMaxDefinitionLength characters, as "Letters per word"
    // counts them.
    static bool takesKey(const QString &key);
    static bool takesDefinition(const QString &definition);

    // Adds one line of the line format. False when it was skipped: parseLine refused it, or
    // the word is already held (the first definition read for a word is the one kept).
    bool addLine(const QString &line);

    // The definition stored under word (any case), or word + " is not in this Dictionary".
    QString GetDefinition(const QString &word) const;

    // Empties results, then appends, in insertion order, every word the search pattern selects;
    // true when at least one was appended. The pattern is the builder's short form (a prefix,
    // a letter count in braces, a suffix: "ab{1,}", "{5}ing", "{4}"); "" selects every word
    // that starts with a letter. Letters match in any case and in any script.
    // Throws RegExException, results left empty, when the pattern holds a character other than
    // a letter, a digit or one of { } . , *; when it is longer than kMaxPatternLength or holds
    // more than kMaxWildcards of "." and "*"; when it is no valid expression; or when the
    // search would run past searchBudget, also inside the match of one word.
    bool FindInDictionary(const QString &pattern, QStringList &results) const;

    // Editing by hand. Keys are held in upper case; a word handed in matches any case.
    // Adds word (upper-cased) with definition; false for a word without a letter, one holding
    // ":" or a line break, with white space at either end, or past the loader's limits (it
    // could not be saved and read back as itself), a definition past them, or a word already
    // held.
    bool AddToDictionary(const QString &word, const QString &definition);
    // Removes word and its definition; false when it is not held.
    bool RemoveFromDictionary(const QString &word);
    // flag false: text becomes word's definition, unless it is past the loader's limits.
    // flag true: text is a new word that takes over word's definition; when the new word is
    // refused the old entry stays as it was.
    bool EditDictionaryEntry(const QString &word, const QString &text, bool flag);
    // Writes the dictionary to file when it changed since it was built or last saved: one
    // "KEY : definition" line per word, each ended by CR, UTF-8. Line breaks inside a
    // definition are written as blanks, so the file reads back entry for entry. "" writes
    // nothing. Throws RuntimeException when the file cannot be written; the old file stays.
    void SaveCustomDictionary(const QString &file);
    // Empties results, then appends every word the pattern (letters and { } . , *) matches
    // from its first letter to a word boundary, in list order; true when one was appended.
    // Throws RegExException, results left empty, for an empty, refused, oversized or invalid
    // pattern, and, as FindInDictionary does, for a search that would run past searchBudget.
    bool FindInDictionary3(const QString &pattern, QStringList &results) const;

    // Number of words held.
    qsizetype count() const { return wordList.size(); }
    bool contains(const QString &word) const;

    // What the loader takes from a word database or word list, and no more: no grid is wider
    // than a key is long, so a search never backtracks over more; a longer clue would hold the
    // window on every build and display; a source of endless rows would fill the memory.
    static constexpr qsizetype kMaxKeyLength = 25;
    static constexpr qsizetype kMaxDefinitionLength = 1000;
    static constexpr qsizetype kMaxRows = 1'000'000; // rows read, skipped ones included

    // A prefix or a suffix: at most 25 characters; a count in braces: "{10}" or "{1,}".
    static constexpr qsizetype kMaxAffixLength = 25;
    static constexpr qsizetype kMaxPatternLength = kMaxAffixLength + 4;
    static constexpr qsizetype kMaxWildcards = 4;
    // A search that would run longer stops, so no pattern can freeze the window; with the caps
    // above and the loader's limits it returns within the budget and a few milliseconds.
    static inline std::chrono::milliseconds searchBudget{2000};

    bool DictionaryChanged = false;               // changed since built or last saved
    QHash<QString, QString> ourDict;              // upper-case word -> definition
    QStringList wordList;                         // the words, as built or kept by editing
    Puzzle::BoundedArray<qint64, 1000> wordIndex; // the editing operations' letter index
    bool NeedsSorted = false;                     // additions keep wordList sorted
    QString OldDict;                              // not used

private:
    // The keys of ourDict in the order they were added: the order the pattern search returns
    // them in, which the editing operations' sorted insertions into wordList do not change.
    QStringList m_keysAdded;

    void buildFromLines(const QStringList &lines);
    // The core of both pattern searches: appends every key of keys that expression matches
    // (case ignored, Unicode letters), in order; true when one was. Throws RegExException,
    // results emptied, when the expression is invalid or the search would run past
    // searchBudget, also inside the match of one key.
    static bool searchKeys(const QStringList &keys, const QString &expression,
                           QStringList &results);
    // Where a new key goes in wordList, and the index update for it.
    qsizetype insertionStart(qint64 slot, const QString &key) const;
    void shiftIndex(qint64 slot, qint64 by);
};
