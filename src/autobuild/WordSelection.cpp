/*
 * Picks dictionary words for a new crossword into a search form. Findwords first reads the
 * requested count into Globals::MaxWords and refuses oversized affixes. It then builds a pattern
 * from the letter count, prefix and suffix and asks Globals::myDictionary for matches. When there
 * are more matches than wanted, distinct matches are drawn at random; otherwise every accepted
 * match is kept. Finally form.xlist is sorted and MaxWords is set to its last index.
 */
#include "autobuild/WordSelection.h"

#include "autobuild/ADictionary.h"
#include "autobuild/BuildCursor.h"
#include "autobuild/LetterMatch.h"
#include "autobuild/SearchOptionsForm.h"
#include "puzzle/Globals.h"
#include "puzzle/NumberLine.h"
#include "texts/Failures.h"

#include <QList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Used when the typed number is negative.
constexpr qint64 kDefaultCount = 30;
constexpr qint64 kMostWords = 100;

// Long prefixes and many wildcards make the search backtrack; refused before it runs.
void checkAffixSizes(const QString &prefix, const QString &suffix)
{
    // Each '.' and each '*' counts once; for example, "a.*" has two.
    const auto wildcards = [](const QString &text) { return text.count(u'.') + text.count(u'*'); };
    // The caps come from ADictionary, and the check runs before any search.
    if (prefix.size() > ADictionary::kMaxAffixLength ||
        suffix.size() > ADictionary::kMaxAffixLength ||
        wildcards(prefix) + wildcards(suffix) > ADictionary::kMaxWildcards)
        throw RegExSearchPatternException(u"The prefix or suffix is too long."_s);
}

// Each match index is drawn at most once. The loop ends when the wanted count is reached or every
// match has been drawn.
void pickAtRandom(AutoBuild::SearchOptionsForm &form, const QStringList &matches,
                  const Grid::RandomSource &random)
{
    const qsizetype total = matches.size();
    QList<bool> drawn(total, false);
    qsizetype drawnCount = 0;
    form.cnt = 0;
    // Here MaxWords still holds the number of words wanted, not an index.
    while (form.cnt != Globals::MaxWords && drawnCount < total) {
        // The clamp keeps r within the list even if random() returns 1.0; for example, with 50
        // matches a draw of 0.999 gives index 49.
        const qsizetype r =
            std::clamp<qsizetype>(qsizetype(std::trunc(random() * double(total))), 0, total - 1);
        // A repeated index is drawn again without counting as a draw.
        if (drawn[r])
            continue;
        drawn[r] = true;
        ++drawnCount;
        // A refused match still counts as drawn, so it is never drawn again.
        if (AutoBuild::acceptedMatch(matches[r], form.dictwordlen, form.DictPrefix,
                                     form.Dictsuffix)) {
            ++form.cnt;
            form.xlist.append(matches[r]);
        }
    }
}

} // namespace

qint64 AutoBuild::requestedWordCount(const QString &typed, QString &clampedText)
{
    const qint64 n = Puzzle::parseNumberLine(typed.toUtf8());
    clampedText.clear();
    if (n < 0) {
        clampedText = QString::number(kDefaultCount);
        return kDefaultCount;
    }
    if (n >= kMostWords) { // compared before adding 1, so no count can overflow
        clampedText = QString::number(kMostWords);
        return kMostWords;
    }
    // For example, "9" gives 10, "-5" gives 30 and shows "30", and "250" gives 100 and shows
    // "100".
    return n + 1;
}

QString AutoBuild::searchPattern(qint64 letters, const QString &prefix, const QString &suffix)
{
    // For example, 5 letters with prefix "re" give "re{5}", and 0 letters with suffix "ing" give
    // "{1,}ing". No letters and no affixes give "".
    const QString count = letters != 0 ? u"{%1}"_s.arg(letters) : u"{1,}"_s;
    if (!prefix.isEmpty())
        return prefix + count;
    if (!suffix.isEmpty())
        return count + suffix;
    return letters != 0 ? count : QString();
}

bool AutoBuild::acceptedMatch(const QString &word, qint64 letters, const QString &prefix,
                              const QString &suffix)
{
    // Without a letter count, every match is usable.
    if (letters == 0)
        return true;
    const QString &affix = prefix.isEmpty() ? suffix : prefix;
    // For example, prefix "re" with 5 letters accepts words of up to 7 characters.
    return characterCount(word) <= characterCount(affix) + letters;
}

void AutoBuild::Findwords(SearchOptionsForm &form, const Grid::RandomSource &random)
{
    // Cleared first, so every throw below leaves the list empty.
    form.xlist.clear();
    waitCursor();
    QString clampedText;
    // MaxWords holds the wanted count until a branch below turns it into the last index of xlist.
    Globals::MaxWords = requestedWordCount(form.maxWordsText(), clampedText);
    if (!clampedText.isEmpty())
        form.setMaxWordsText(clampedText);

    if (!Globals::myDictionary)
        throw NilObjectException(u"No dictionary is loaded."_s);
    checkAffixSizes(form.DictPrefix, form.Dictsuffix);
    QStringList matches;
    const QString pattern = searchPattern(form.dictwordlen, form.DictPrefix, form.Dictsuffix);
    // A refused search picks nothing: xlist stays empty and MaxWords becomes -1.
    if (!Globals::myDictionary->FindInDictionary(pattern, matches)) {
        Globals::MaxWords = -1;
    } else if (Globals::MaxWords < matches.size() - 1) {
        pickAtRandom(form, matches, random);
        // Refused draws can leave fewer words than wanted; for example, 30 picked gives MaxWords
        // 29.
        Globals::MaxWords = form.xlist.size() - 1;
    } else {
        // std::as_const keeps the loop from detaching the list's shared data.
        for (const QString &match : std::as_const(matches)) {
            if (acceptedMatch(match, form.dictwordlen, form.DictPrefix, form.Dictsuffix))
                form.xlist.append(match);
        }
        Globals::MaxWords = form.xlist.size() - 1;
    }
    // QString ordering compares UTF-16 code units, so the order is not locale-aware.
    std::sort(form.xlist.begin(), form.xlist.end());
    arrowCursor();
}
