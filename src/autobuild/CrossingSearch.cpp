#include "autobuild/WordPlacement.h"

#include "autobuild/BuildCursor.h"
#include "autobuild/LetterMatch.h"
#include "autobuild/PlacementReports.h"
#include "puzzle/Globals.h"
#include "texts/Failures.h"

namespace {

bool insideGrid(qint64 x, qint64 y)
{
    return x >= 1 && x <= Globals::xzone && y >= 1 && y <= Globals::yzone;
}

// Tries currword across every letter it shares with a placed word: the newest placed word
// first, the word's earlier letters first, the leftmost occurrence first. Leaves pdir and the
// start of the first position the fit test accepts; false when there is none.
bool crossingScan(qint64 &startX, qint64 &startY)
{
    const QString word = AutoBuild::foldedLetters(Globals::currword);
    for (qint64 k = Globals::totalwords; k >= 1; --k) {
        const QString placed = AutoBuild::foldedLetters(Globals::list(k));
        const bool placedDown = Globals::listd(k) == 1;
        const qint64 px = Globals::listx(k);
        const qint64 py = Globals::listy(k);
        for (qint64 v = 0; v < word.size(); ++v) {
            for (qint64 h = 0; h < placed.size(); ++h) {
                if (placed.at(h) != word.at(v))
                    continue;
                const qint64 x = placedDown ? px - v : px + h;
                const qint64 y = placedDown ? py + h : py - v;
                if (!insideGrid(x, y))
                    continue; // only the start is tested here; the fit test sees the rest
                Globals::pdir = placedDown ? 2 : 1;
                Globals::checkfit(x, y);
                if (Globals::check == 1) {
                    startX = x;
                    startY = y;
                    return true;
                }
            }
        }
    }
    return false;
}

void clueFromWordList()
{
    for (qint64 j = 1; j <= Globals::wcnt; ++j) {
        if (AutoBuild::sameWord(Globals::words(j), Globals::currword)) {
            Globals::currentclue = Globals::clues(j);
            return;
        }
    }
}

void removeUnplaced(const QString &word)
{
    qint64 m = 1;
    while (m <= Globals::ucnt && !AutoBuild::sameWord(Globals::ulist(m), word))
        ++m;
    if (m > Globals::ucnt)
        return;
    for (qint64 k = m; k < Globals::ucnt; ++k)
        Globals::ulist(k) = Globals::ulist(k + 1);
    Globals::ulist(Globals::ucnt) = QString();
    --Globals::ucnt;
}

} // namespace

void Globals::Searchwords2(qint64 index)
{
    Q_UNUSED(index);
    try {
        // With no word on the grid there is nothing to cross.
        if (Globals::totalwords == 0)
            throw NilObjectException();
        qint64 x = 0;
        qint64 y = 0;
        if (crossingScan(x, y)) {
            AutoBuild::writeCurrentWord(x, y);
            tryunusedwords();
            return;
        }
        if (Globals::currword.trimmed().isEmpty())
            return;
        const qint64 u = Globals::ucnt + 1;
        Globals::ulist(u) = Globals::currword.toLower();
        Globals::ucnt = u;
    } catch (const NilObjectException &) {
        AutoBuild::reportPuzzleError(4);
    } catch (const OutOfBoundsException &) {
        AutoBuild::reportPuzzleError(4);
    }
}

void Globals::tryunusedwords()
{
    if (Globals::ucnt <= 0)
        return;
    // One pass: the word that moves into place i after a removal waits for the next pass.
    for (qint64 i = 1; i <= Globals::ucnt; ++i) {
        Globals::currword = Globals::ulist(i);
        clueFromWordList();
        qint64 x = 0;
        qint64 y = 0;
        if (crossingScan(x, y)) {
            AutoBuild::writeCurrentWord(x, y);
            removeUnplaced(Globals::currword);
        }
    }
}
