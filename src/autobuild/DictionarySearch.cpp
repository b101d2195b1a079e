#include "autobuild/ADictionary.h"

#include "texts/Failures.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

bool ADictionary::FindInDictionary(const QString &pattern, QStringList &results) const
{
    results.clear();
    const QString searched = pattern.isEmpty() ? u".*"_s : pattern;
    checkPatternCharacters(searched);
    checkPatternSize(searched);
    const QRegularExpression expression(searchExpression(searched),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (!expression.isValid())
        throw RegExException(expression.errorString());

    QElapsedTimer clock;
    clock.start();
    bool found = false;
    qsizetype examined = 0;
    for (const QString &key : m_keysAdded) {
        // The clock is read every few keys: often enough for the budget, cheap for the search.
        if (examined++ % 64 == 0 && clock.elapsed() > searchBudget.count()) {
            results.clear();
            throw RegExException(u"The search took too long."_s);
        }
        if (expression.match(key).hasMatch()) {
            results.append(key);
            found = true;
        }
    }
    return found;
}
