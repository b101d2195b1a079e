#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cstdlib>

// The rules every row of a built word database obeys, written again from the word-database
// tool's statement of them (tools/makedict/clean.py), so the test of the built data does not
// trust the tool: a key in the letters A to Z; a meaning that does not give its key away, holds
// no listed offensive word, and is neither cut nor marked up.
namespace WordRules {

using namespace Qt::StringLiterals;

inline constexpr qsizetype kMaxMeaning = 120;

// A word written as keys are written: German Ä Ö Ü ß as AE OE UE SS, every other mark dropped,
// upper case. Letters without an A-to-Z spelling pass through.
inline QString written(const QString &word, bool german)
{
    static const QHash<char32_t, QString> umlauts{
        {U'ä', u"ae"_s}, {U'ö', u"oe"_s}, {U'ü', u"ue"_s}, {U'Ä', u"AE"_s},
        {U'Ö', u"OE"_s}, {U'Ü', u"UE"_s}, {U'ß', u"ss"_s}, {U'ẞ', u"SS"_s}};
    // Letters whose mark does not come off by decomposition.
    static const QHash<char32_t, char32_t> strokes{
        {U'ł', U'l'}, {U'Ł', U'L'}, {U'ı', U'i'}, {U'ø', U'o'}, {U'Ø', U'O'},
        {U'đ', U'd'}, {U'Đ', U'D'}, {U'ħ', U'h'}, {U'Ħ', U'H'}};
    QString text;
    for (char32_t c : word.toUcs4()) {
        if (german && umlauts.contains(c)) {
            text += umlauts.value(c);
        } else {
            c = strokes.value(c, c);
            text += QString::fromUcs4(&c, 1);
        }
    }
    QString spelled;
    for (const char32_t c : text.normalized(QString::NormalizationForm_D).toUcs4()) {
        if (QChar::category(c) != QChar::Mark_NonSpacing)
            spelled += QString::fromUcs4(&c, 1);
    }
    return spelled.toUpper();
}

// Every word of a text (a run of letters), written as keys are written; a German word also
// with its umlauts' dots dropped.
inline QStringList writtenWords(const QString &text, bool german)
{
    QStringList words;
    QString token;
    const auto flush = [&] {
        if (token.isEmpty())
            return;
        words << written(token, german);
        if (german) {
            QString plain = written(token, false);
            if (plain != words.last())
                words << plain;
        }
        token.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c))
            token += QString::fromUcs4(&c, 1);
        else
            flush();
    }
    flush();
    return words;
}

// The words of a text (runs of letters) in order, written as keys are written; for German a
// second sequence with the umlauts' dots dropped when it differs.
inline QList<QStringList> spellings(const QString &text, bool german)
{
    QStringList tokens;
    QString token;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c)) {
            token += QString::fromUcs4(&c, 1);
        } else if (!token.isEmpty()) {
            tokens << token;
            token.clear();
        }
    }
    if (!token.isEmpty())
        tokens << token;
    QList<QStringList> sequences(1);
    for (const QString &t : tokens)
        sequences[0] << written(t, german);
    if (german) {
        QStringList plain;
        for (const QString &t : tokens)
            plain << written(t, false);
        if (plain != sequences[0])
            sequences << plain;
    }
    return sequences;
}

// True when the edit distance of a and b is at most `limit`.
inline bool withinEdits(const QString &a, const QString &b, qsizetype limit)
{
    if (std::abs(a.size() - b.size()) > limit)
        return false;
    QList<qsizetype> previous(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<qsizetype> current(b.size() + 1);
        current[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                                   previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        previous = current;
    }
    return previous.last() <= limit;
}

// True when two or three consecutive words, joined, spell the key or begin with it, each giving
// 3 or more of its letters.
inline bool spelledSplit(const QString &key, const QStringList &words)
{
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        qsizetype at = 0;
        for (qsizetype j = i; j < std::min(i + 3, words.size()); ++j) {
            const QString &word = words[j];
            const qsizetype rest = key.size() - at;
            if (std::min(word.size(), rest) < 3)
                break;
            if (word.size() >= rest) {
                if (j > i && word.startsWith(QStringView(key).mid(at)))
                    return true;
                break;
            }
            if (QStringView(key).mid(at, word.size()) != word)
                break;
            at += word.size();
        }
    }
    return false;
}

// The meaning gives its key away when one of its written words
//   (a) has 4 or more letters and lies inside the key,
//   (b) equals the key, or holds the key when the key has 4 or more letters,
//   (c) begins with the key's first p letters, p = min(key length, max(5, half of it rounded up)),
//   (f) lies within edit distance 2 of a key of 6 or more letters, 1 of one of 4 or 5; or when
//   (g) two or three consecutive words joined spell the key or begin with it, each giving 3 or
//       more of its letters.
// The tool's rules (d), same stem, and (e), compound part, need the source's spelling and its
// keys: the tool's own check (makedict.py --check) holds the built databases to them.
inline bool givesAway(const QString &key, const QString &meaning, bool german)
{
    const qsizetype p = std::min(key.size(), std::max<qsizetype>(5, (key.size() + 1) / 2));
    const QString start = key.left(p);
    const qsizetype edits = key.size() >= 6 ? 2 : key.size() >= 4 ? 1 : 0;
    const QStringList words = writtenWords(meaning, german);
    if (std::any_of(words.begin(), words.end(), [&](const QString &word) {
            return (word.size() >= 4 && key.contains(word)) || word == key
                   || (key.size() >= 4 && word.contains(key)) || word.startsWith(start)
                   || (edits > 0 && withinEdits(word, key, edits));
        }))
        return true;
    const QList<QStringList> sequences = spellings(meaning, german);
    return std::any_of(sequences.begin(), sequences.end(),
                       [&](const QStringList &sequence) { return spelledSplit(key, sequence); });
}

// The written words of a list file: one word a line, blank lines and lines starting with # aside.
inline QSet<QString> readWordList(const QString &path, bool german)
{
    QSet<QString> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString word = line.trimmed().normalized(QString::NormalizationForm_C);
        if (!word.isEmpty() && !word.startsWith(u'#'))
            words.insert(written(word, german));
    }
    return words;
}

// Why a row breaks a rule, or "" when it keeps them all.
inline QString fault(const QString &key, const QString &meaning, bool german,
                     const QSet<QString> &offensive)
{
    static const QRegularExpression keyLetters(u"^[A-Z]{3,20}$"_s);
    // Gaps a reader cannot fill ("~" for the headword, "[2]" for another sense, "..." or "…"
    // for words left out), quoting marks and leftovers of the sources' markup.
    static const QRegularExpression markup(
        uR"(~|\[\d+\]|\.\.\.|…|`|\{\{|\}\}|\[\[|\]\]|&#?\w+;|^\s*NOT:)"_s);
    // Senses run together: the rest of a label run ("en 2. ...", ", een ...") or another
    // sense's number at the end ("guía 2."). (Inside a meaning such a number may be an
    // ordinal, "11. yüzyıl".)
    static const QRegularExpression senseNumber(uR"(^(?:(?:en|&)\s*\d+\.|[,;:])|\s\d+\.$)"_s);
    // A gloss that only frames its examples ("of a path e.g.").
    static const QRegularExpression exampleFrame(uR"(^\(?of\b[^()]*\be\.g\.?\)?$)"_s);
    if (!keyLetters.match(key).hasMatch())
        return u"not 3 to 20 letters A to Z"_s;
    if (meaning.trimmed().isEmpty() || meaning.contains(u'\n') || meaning.contains(u'\r'))
        return u"meaning empty or not on one line"_s;
    if (meaning != meaning.normalized(QString::NormalizationForm_C))
        return u"meaning not NFC"_s;
    if (meaning.toUcs4().size() > kMaxMeaning)
        return u"meaning longer than %1 characters"_s.arg(kMaxMeaning);
    if (meaning.endsWith(u',') || meaning.endsWith(u';') || meaning.endsWith(u':'))
        return u"meaning cut after a comma"_s;
    if (markup.match(meaning).hasMatch() || senseNumber.match(meaning).hasMatch() ||
        exampleFrame.match(meaning).hasMatch())
        return u"markup or a reference in the meaning"_s;
    if (givesAway(key, meaning, german))
        return u"the meaning gives the key away"_s;
    if (offensive.contains(key))
        return u"a listed offensive word"_s;
    const QStringList words = writtenWords(meaning, german);
    if (std::any_of(words.begin(), words.end(),
                    [&](const QString &word) { return offensive.contains(word); }))
        return u"a listed offensive word in the meaning"_s;
    return {};
}

} // namespace WordRules
