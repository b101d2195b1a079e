#include "solving/Marking.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kDown = 1;
constexpr qint64 kAcross = 2;

// A damaged file can place a word partly outside the cell array; such cells hold nothing.
QString playerLetter(qint64 column, qint64 row)
{
    if (column < 1 || column > Puzzle::kMaxColumns || row < 1 || row > Puzzle::kMaxRows)
        return QString();
    return Globals::pletter(column, row);
}

// The player's letters of `length` cells from (column, row), in the given direction.
QString lettersFrom(qint64 column, qint64 row, qint64 direction, qint64 length)
{
    QString letters;
    for (qint64 offset = 0; offset < length; ++offset) {
        if (direction == kAcross)
            letters += playerLetter(column + offset, row);
        else
            letters += playerLetter(column, row + offset);
    }
    return letters;
}

void appendWord(PlayerView &view, qint64 word, qint64 direction)
{
    if (word < 1 || word > Puzzle::kMaxPlayerWords)
        return;
    view.playwords[word] += lettersFrom(Globals::listx(word), Globals::listy(word), direction,
                                        Globals::list(word).size());
}

} // namespace

QString Solving::playerWord(qint64 word)
{
    const qint64 column = Globals::listx(word);
    const qint64 row = Globals::listy(word);
    const qint64 direction = Globals::listd(word);
    if (playerLetter(column, row).isEmpty() || (direction != kDown && direction != kAcross))
        return QString();
    return lettersFrom(column, row, direction, Globals::list(word).size());
}

void Solving::checkPplaywords(PlayerView &view)
{
    for (qint64 word = 1; word <= Puzzle::kMaxPlayerWords; ++word)
        view.playwords[word] = playerWord(word);
}

void Solving::fillPlaywords(PlayerView &view)
{
    for (qint64 k = 1; k <= std::min(Globals::ac, Puzzle::kMaxClues); ++k)
        appendWord(view, Globals::acl(k), kAcross);
    for (qint64 k = 1; k <= std::min(Globals::dc, Puzzle::kMaxClues); ++k)
        appendWord(view, Globals::dcl(k), kDown);
}

void Solving::eraseWrongLetters()
{
    for (qint64 column = 1; column <= Puzzle::kMaxColumns; ++column) {
        for (qint64 row = 1; row <= Puzzle::kMaxRows; ++row) {
            QString &typed = Globals::pletter(column, row);
            if (!typed.isEmpty() &&
                typed.compare(Globals::letter(column, row), Qt::CaseInsensitive) != 0)
                typed.clear();
        }
    }
}

qint64 Solving::percentage(qint64 correct, qint64 total)
{
    if (total <= 0)
        return 0;
    // Whole numbers: 29 of 50 is exactly 58, which a quotient taken first in double precision
    // (0.58 held a little low) turns into 57.
    return std::clamp(correct, qint64(0), total) * 100 / total;
}

qint64 Solving::adjustedScore(qint64 percent, qint64 peeks)
{
    // Twenty peeks already take the whole score; more cannot take it lower.
    const qint64 factor = 100 - 5 * std::clamp(peeks, qint64(0), qint64(21));
    return std::max(percent * factor / 100, qint64(0));
}

QString Solving::reviewText(qint64 word)
{
    return Globals::clist(word) + u" ("_s + QString::number(Globals::list(word).size()) + u")"_s;
}

Solving::Score Solving::mark(PlayerView &view)
{
    Score score;
    const qint64 total = std::clamp(Globals::totalwords, qint64(0), Puzzle::kMaxWords);
    score.totalwords = total;
    score.currentfile = Globals::currentfile;
    score.peeks = Globals::peeks;
    score.gtime = Globals::gtime;
    score.title = Globals::Puzzletitle;
    score.instructions = Globals::instructions;
    score.reviewclues = QStringList(total + 1);
    view.starttimer = false;

    // Every word is read before any wrong letter goes: the first 100 into the player's words a
    // progress file carries, the rest (which have no entry there) into a list of their own.
    checkPplaywords(view);
    std::vector<QString> typed(std::size_t(total) + 1);
    for (qint64 word = 1; word <= total; ++word)
        typed[std::size_t(word)] =
            word <= Puzzle::kMaxPlayerWords ? view.playwords[word] : playerWord(word);
    eraseWrongLetters();

    for (qint64 word = 1; word <= total; ++word) {
        if (Globals::list(word).compare(typed[std::size_t(word)], Qt::CaseInsensitive) == 0) {
            ++score.correct;
        } else {
            ++score.icnt;
            score.reviewclues[score.icnt] = reviewText(word);
        }
    }
    score.percent = percentage(score.correct, total);
    score.adjust = adjustedScore(score.percent, score.peeks);
    score.incorrect = total - score.correct;
    return score;
}
