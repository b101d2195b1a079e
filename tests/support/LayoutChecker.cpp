/*
 * Checks the crossword layout held in Globals and returns each rule it breaks as a line of text.
 * placedWords reads the placed words, numbered from 1 in Globals, into a zero-based list. coverage
 * maps every cell to the words that cover it, checking bounds and letters. If either step finds a
 * problem, problems stops there; otherwise the sharing, run, partition and first-word checks all
 * add to the same list. Globals is only read.
 */
#include "support/LayoutChecker.h"

#include "puzzle/Globals.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One placed word: its start cell (x, y), counted from 1, and its direction. column(i) and row(i)
// give the cell of its zero-based letter i.
struct Placed
{
    QString word;
    qint64 x = 0;
    qint64 y = 0;
    bool down = false;

    qint64 column(qint64 i) const { return down ? x : x + i; }
    qint64 row(qint64 i) const { return down ? y + i : y; }
};

QList<Placed> placedWords(LayoutChecker::Source source, QStringList &problems)
{
    QList<Placed> words;
    for (qint64 t = 1; t <= Globals::totalwords; ++t) {
        // A direction of 1 is down; any other value is treated as across, but only 1 and 2 pass
        // the check below. A word with a bad direction is still kept, so later checks see it.
        const Placed word{Globals::list(t), Globals::listx(t), Globals::listy(t),
                          Globals::listd(t) == 1};
        if (Globals::listd(t) != 1 && Globals::listd(t) != 2)
            problems << u"word %1 has direction %2"_s.arg(t).arg(Globals::listd(t));
        // Built answers are stored in lower case; files from elsewhere may hold either.
        if (source == LayoutChecker::Source::Build && word.word.toLower() != word.word)
            problems << u"word %1 (%2) is not stored in lower case"_s.arg(t).arg(word.word);
        words.append(word);
    }
    return words;
}

bool inGrid(qint64 column, qint64 row)
{
    return column >= 1 && column <= Globals::xzone && row >= 1 && row <= Globals::yzone;
}

// Geometry: inside the grid, letters in the cells. Returns which words cover each cell.
QHash<std::pair<qint64, qint64>, QList<qsizetype>> coverage(const QList<Placed> &words,
                                                            QStringList &problems)
{
    QHash<std::pair<qint64, qint64>, QList<qsizetype>> cells;
    for (qsizetype t = 0; t < words.size(); ++t) {
        const Placed &w = words[t];
        for (qint64 i = 0; i < w.word.size(); ++i) {
            const qint64 c = w.column(i);
            const qint64 r = w.row(i);
            // A word that leaves the grid stops being traced at that letter. Its earlier cells
            // stay in the map.
            if (!inGrid(c, r)) {
                problems << u"word %1 (%2) leaves the grid at (%3, %4)"_s.arg(t + 1)
                                .arg(w.word)
                                .arg(c)
                                .arg(r);
                break;
            }
            // Letters are compared without case, because only a build has to store answers in
            // lower case.
            if (QString::compare(Globals::letter(c, r), QString(w.word.at(i)),
                                 Qt::CaseInsensitive) != 0)
                problems << u"word %1 (%2): cell (%3, %4) holds \"%5\""_s.arg(t + 1)
                                .arg(w.word)
                                .arg(c)
                                .arg(r)
                                .arg(Globals::letter(c, r));
            // Word indexes are appended in rising order of t, so each cell's list is sorted.
            cells[{c, r}].append(t);
        }
    }
    return cells;
}

void checkSharing(const QList<Placed> &words,
                  const QHash<std::pair<qint64, qint64>, QList<qsizetype>> &cells,
                  QStringList &problems)
{
    QList<bool> crossesEarlier(words.size(), false);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const QList<qsizetype> &here = it.value();
        // Three or more words on a cell, or two of the same direction, cannot be a right-angled
        // crossing.
        if (here.size() > 2 || (here.size() == 2 && words[here[0]].down == words[here[1]].down))
            problems << u"cell (%1, %2) is shared by words that do not cross at right angles"_s
                            .arg(it.key().first)
                            .arg(it.key().second);
        if (here.size() >= 2) {
            // Only the first two words of a cell are used here. Three or more is already reported
            // above. Example: words 0 and 2 share a cell, so word 2 (reported as word 3) crosses
            // an earlier word.
            const qsizetype later = std::max(here[0], here[1]);
            crossesEarlier[later] = true;
        }
    }
    // The loop starts at index 1 because the first word has no earlier word to cross.
    for (qsizetype t = 1; t < words.size(); ++t) {
        if (!crossesEarlier[t])
            problems << u"word %1 (%2) crosses no earlier word"_s.arg(t + 1).arg(words[t].word);
    }
}

// Every maximal run of two or more filled cells in a line is exactly one word in that direction.
void checkRuns(const QList<Placed> &words, bool down, QStringList &problems)
{
    // insert replaces an existing key, so two words of this direction that start on one cell keep
    // only the last one's length.
    QHash<std::pair<qint64, qint64>, qint64> starts; // start -> length of the words of a direction
    for (const Placed &w : words) {
        if (w.down == down && w.word.size() >= 2)
            starts.insert({w.x, w.y}, w.word.size());
    }
    // For down words each line is a column scanned by row; for across words it is a row scanned by
    // column.
    const qint64 lines = down ? Globals::xzone : Globals::yzone;
    const qint64 length = down ? Globals::yzone : Globals::xzone;
    for (qint64 line = 1; line <= lines; ++line) {
        qint64 i = 1;
        while (i <= length) {
            // A filler cell outside the shape ("~") holds no letter.
            const auto filled = [&](qint64 at) {
                const QString &cell = Globals::letter(down ? line : at, down ? at : line);
                return !cell.isEmpty() && cell != u"~"_s;
            };
            if (!filled(i)) {
                ++i;
                continue;
            }
            qint64 end = i;
            while (end + 1 <= length && filled(end + 1))
                ++end;
            const std::pair<qint64, qint64> start = down ? std::pair{line, i} : std::pair{i, line};
            // A single filled cell needs no word. Any longer run must match a word that starts on
            // the run's first cell with exactly the run's length.
            if (end > i && starts.value(start, -1) != end - i + 1)
                problems << u"%1 run at (%2, %3) of %4 letters is no placed word"_s
                                .arg(down ? u"down"_s : u"across"_s)
                                .arg(start.first)
                                .arg(start.second)
                                .arg(end - i + 1);
            // Each run start is removed, so any start left afterwards belongs to a word that does
            // not begin a run. Example: across "cat" at (2, 5) inside a run over columns 1 to 4
            // gives both messages.
            starts.remove(start);
            i = end + 1;
        }
    }
    for (auto it = starts.cbegin(); it != starts.cend(); ++it)
        problems << u"%1 word at (%2, %3) is not a whole run"_s.arg(down ? u"down"_s : u"across"_s)
                        .arg(it.key().first)
                        .arg(it.key().second);
}

void checkPartition(const QList<Placed> &words, QStringList &problems)
{
    QHash<QString, qint64> left; // word list entries not yet accounted for
    // A count per lower-case word, so a word listed twice must be placed or unplaced twice.
    for (qint64 i = 1; i <= Globals::wcnt; ++i)
        ++left[Globals::words(i).toLower()];
    const auto take = [&](const QString &word, const QString &where) {
        // A word whose count is already used up is reported instead of being driven below zero.
        if (left.value(word) <= 0)
            problems << u"%1 word %2 is not in the word list"_s.arg(where, word);
        else
            --left[word];
    };
    for (const Placed &w : words)
        take(w.word.toLower(), u"placed"_s);
    for (qint64 k = 1; k <= Globals::ucnt; ++k) {
        if (Globals::ulist(k).toLower() != Globals::ulist(k))
            problems << u"unplaced word %1 is not in lower case"_s.arg(Globals::ulist(k));
        take(Globals::ulist(k).toLower(), u"unplaced"_s);
    }
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        // The crossing search drops a blank word.
        if (it.value() > 0 && !it.key().trimmed().isEmpty())
            problems << u"word %1 is neither placed nor unplaced"_s.arg(it.key());
    }
}

bool shapeCell(qint64 column, qint64 row)
{
    // A grid value of 2 marks a cell of the shape. Indexes 0 up to the maxima are valid, and
    // anything outside counts as no shape cell.
    return column >= 0 && column <= Puzzle::kMaxColumns && row >= 0 && row <= Puzzle::kMaxRows &&
           Globals::grid(column, row) == 2;
}

// Whether a straight run of n shape cells starts where the first word's draws can start it:
// down, in a column below xzone and a row below yzone - n; across, in a column below xzone - n
// and a row below yzone (row or column 0 when that bound is 1 or less).
bool shapeHasRun(qint64 n)
{
    for (const bool down : {true, false}) {
        // Example: xzone 10, yzone 10, n 4. Down words scan x 0 to 9 and y 0 to 5; across words
        // scan x 0 to 5 and y 0 to 9. A bound below 0 is clamped to 0.
        const qint64 lastX = std::max<qint64>(0, (down ? Globals::xzone : Globals::xzone - n) - 1);
        const qint64 lastY = std::max<qint64>(0, (down ? Globals::yzone - n : Globals::yzone) - 1);
        for (qint64 x = 0; x <= lastX; ++x) {
            for (qint64 y = 0; y <= lastY; ++y) {
                qint64 i = 0;
                while (i < n && shapeCell(down ? x : x + i, down ? y + i : y))
                    ++i;
                // n > 0 keeps an empty word from matching with zero cells.
                if (n > 0 && i == n)
                    return true;
            }
        }
    }
    return false;
}

// The first word of the list that has a place: down the centre column of a plain grid, on a
// run of the shape; empty when none has one.
QString firstWordWithAPlace()
{
    for (qint64 k = 1; k <= Globals::wcnt; ++k) {
        const qint64 n = Globals::words(k).size();
        // Without a shape, a word has a place when it fits down one column, that is, when it has 1
        // to yzone letters.
        const bool place =
            Globals::applyshape == 1 ? shapeHasRun(n) : n >= 1 && n <= Globals::yzone;
        if (place)
            return Globals::words(k).toLower();
    }
    return QString();
}

void checkFirstWord(const QList<Placed> &words, LayoutChecker::Source source, QStringList &problems)
{
    if (source == LayoutChecker::Source::Build) {
        const QString expected = firstWordWithAPlace();
        const QString placed = words.isEmpty() ? QString() : words[0].word;
        // When no word has a place, both strings are empty and they compare equal.
        if (placed != expected)
            problems << u"the first placed word is \"%1\", not \"%2\", the list's first word "
                        "that has a place"_s.arg(placed, expected);
    }
    if (Globals::applyshape == 1 || words.isEmpty())
        return;
    const Placed &w = words[0];
    // Example: xzone 9 gives 4.5 + 1, truncated to 5; xzone 10 gives 5.
    const qint64 column = qint64(std::trunc(Globals::xzone / 2.0 + (Globals::xzone % 2 ? 1 : 0)));
    // Example: yzone 10 with 4 letters gives row 4; with 5 letters, 3.5 truncated gives 3.
    const qint64 row = qint64(std::trunc((Globals::yzone - w.word.size()) / 2.0 + 1));
    if (!w.down || w.x != column || w.y != row)
        problems << u"the first word stands at (%1, %2) %3, not down from (%4, %5)"_s.arg(w.x)
                        .arg(w.y)
                        .arg(w.down ? u"down"_s : u"across"_s)
                        .arg(column)
                        .arg(row);
}

} // namespace

QStringList LayoutChecker::problems(Source source)
{
    QStringList found;
    // A grid size outside the limits makes every cell check meaningless, so it is the only problem
    // reported.
    if (Globals::xzone < 1 || Globals::xzone > Puzzle::kMaxColumns || Globals::yzone < 1 ||
        Globals::yzone > Puzzle::kMaxRows)
        return {u"the grid is %1 x %2"_s.arg(Globals::xzone).arg(Globals::yzone)};
    const QList<Placed> words = placedWords(source, found);
    const auto cells = coverage(words, found);
    if (!found.isEmpty())
        return found; // runs and crossings mean little once a word is off its cells
    checkSharing(words, cells, found);
    checkRuns(words, false, found);
    checkRuns(words, true, found);
    checkPartition(words, found);
    checkFirstWord(words, source, found);
    // Each placed or unplaced word took one list entry, so together they cannot outnumber the
    // list.
    if (Globals::totalwords + Globals::ucnt > Globals::wcnt)
        found << u"more placed and unplaced words than words"_s;
    return found;
}
