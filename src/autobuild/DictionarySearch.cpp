#include "autobuild/ADictionary.h"

#include "texts/Failures.h"

#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

void checkPatternCharacters(const QString &pattern)
{
    static const QRegularExpression refused(u"[^\\p{L}0-9{}.,*]"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (refused.match(pattern).hasMatch())
        throw RegExSearchPatternException();
}

// Wildcards make the expression engine backtrack; bounded here, with the search's time
// budget, so no typed pattern can hold the window for long.
void checkPatternSize(const QString &pattern)
{
    const qsizetype wildcards = pattern.count(u'.') + pattern.count(u'*');
    if (pattern.size() > ADictionary::kMaxPatternLength || wildcards > ADictionary::kMaxWildcards)
        throw RegExSearchPatternException(u"The search pattern is too long."_s);
}

// The match ends at the end of the word or before a character that is not a letter, so a
// word of several parts is selected by its first part.
QString searchExpression(const QString &pattern)
{
    const QString end = u"(?=$|\\PL)\\b"_s;
    if (pattern == u".*"_s)
        return u"^\\pL{1,}"_s + end;
    const qsizetype brace = pattern.indexOf(u'{');
    if (brace <= 0)
        return u"^\\pL"_s + pattern + end;
    // The "+" lets the prefix's last letter repeat.
    return u"^"_s + pattern.left(brace) + u"+\\pL"_s + pattern.mid(brace) + end;
}

[[noreturn]] void tookTooLong()
{
    throw RegExException(u"The search took too long."_s);
}

// The engine cannot be stopped inside a match: on a word of 25 letters one match of the
// costliest pattern the caps allow backtracks for milliseconds, on a longer word for as long as
// the engine lets it. So a word is matched in slices: with a small step limit first, and only
// when that runs out afresh with ten times the limit, up to the engine's own. Between slices
// the clock is read, and a slice that would end past the budget (judged by the one before it)
// is not begun, so the budget holds inside a match too. The slices cost little: almost every
// word is decided by the first, and one that needs more repeats at most a ninth of its work.
//
// Reading the clock costs as much as matching a short word, so it is read only before every
// kKeysPerReading-th word and between slices. A word decided by its first slice takes some tens
// of microseconds at the most, so the words between two readings take a few milliseconds at
// the most, and the search ends within the budget and those.
class SlicedMatch
{
public:
    SlicedMatch(const QString &expression, Clock::time_point start)
        : m_start(start)
        , m_lastReading(start)
    {
        const auto options = QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::UseUnicodePropertiesOption;
        for (qint64 limit = kFirstLimit; limit <= kEngineLimit; limit *= 10)
            m_slices.append(
                QRegularExpression(u"(*LIMIT_MATCH=%1)"_s.arg(limit) + expression, options));
        if (!m_slices.first().isValid())
            throw RegExException(m_slices.first().errorString());
    }

    // Whether the word matches. Throws RegExException when the budget is spent, when the next
    // slice would end past it, or when the engine gives the word up at its own limit: a search
    // that cannot decide a word stops rather than leaving the word out unseen.
    bool matches(const QString &word)
    {
        if (--m_keysUntilReading == 0) {
            m_keysUntilReading = kKeysPerReading;
            m_lastReading = Clock::now();
            if (m_lastReading - m_start > ADictionary::searchBudget)
                tookTooLong();
        }
        const QRegularExpressionMatch first = m_slices.first().match(word);
        if (first.isValid()) // no error: the limit was not reached
            return first.hasMatch();
        // The first slice began after the last reading: the time since bounds it.
        Clock::time_point sliceStart = m_lastReading;
        for (qsizetype i = 1;; ++i) {
            const Clock::time_point now = Clock::now();
            m_lastReading = now;
            const Clock::duration next = (now - sliceStart) * 10;
            if (i == m_slices.size() || now - m_start + next > ADictionary::searchBudget)
                tookTooLong();
            sliceStart = now;
            const QRegularExpressionMatch match = m_slices.at(i).match(word);
            if (match.isValid())
                return match.hasMatch();
        }
    }

private:
    static constexpr qint64 kFirstLimit = 10'000;
    static constexpr qint64 kEngineLimit = 10'000'000; // the engine's default, the most it tries
    static constexpr int kKeysPerReading = 64;

    QList<QRegularExpression> m_slices;
    Clock::time_point m_start;
    Clock::time_point m_lastReading;
    int m_keysUntilReading = 1; // the first word reads the clock
};

} // namespace

bool ADictionary::FindInDictionary(const QString &pattern, QStringList &results) const
{
    results.clear();
    const QString searched = pattern.isEmpty() ? u".*"_s : pattern;
    checkPatternCharacters(searched);
    checkPatternSize(searched);
    return searchKeys(m_keysAdded, searchExpression(searched), results);
}

bool ADictionary::searchKeys(const QStringList &keys, const QString &expression,
                             QStringList &results)
{
    SlicedMatch match(expression, Clock::now());
    bool found = false;
    try {
        for (const QString &key : keys) {
            if (match.matches(key)) {
                results.append(key);
                found = true;
            }
        }
    } catch (const RegExException &) {
        results.clear();
        throw;
    }
    return found;
}
