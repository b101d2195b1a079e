#include "autobuild/WordPlacement.h"

#include "autobuild/BuildCursor.h"
#include "autobuild/FirstWordStart.h"
#include "autobuild/PlacementReports.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/App.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <cmath>

namespace {

void placeFirstWord(const Grid::RandomSource &random)
{
    const qint64 n = Globals::currword.size();
    if (Globals::applyshape == 1) {
        const std::optional<AutoBuild::Start> start = AutoBuild::drawShapedStart(n, random);
        if (!start)
            return; // no run of the shape holds the word: it stays unplaced
        Globals::pdir = start->direction;
        Globals::Tryword(start->x, start->y);
        return;
    }
    Globals::pdir = 1;
    const double half = double(Globals::xzone) / 2.0 + (Globals::xzone % 2 != 0 ? 1.0 : 0.0);
    const double row = double(Globals::yzone - n) / 2.0 + 1.0;
    Globals::Tryword(qint64(std::trunc(half)), qint64(std::trunc(row)));
}

// Tries the list's words in order as the first word; the entry of the one placed, or 0 when
// none has a place.
qint64 placeFirstPlaceableWord(const Grid::RandomSource &random)
{
    for (qint64 k = 1; k <= Globals::wcnt; ++k) {
        Globals::currword = Globals::words(k);
        Globals::currentclue = Globals::clues(k);
        placeFirstWord(random);
        if (Globals::totalwords > 0)
            return k;
    }
    return 0;
}

// Down: column x, rows y..y+n-1; across: row y, columns x..x+n-1.
bool insideGridOrShape(qint64 x, qint64 y, qint64 n)
{
    const bool down = Globals::pdir == 1;
    if (n == 0)
        return false;
    if (Globals::applyshape != 0) {
        bool inside = true; // every cell is looked at, as a shape check reads them all
        for (qint64 i = 0; i < n; ++i) {
            if (Globals::grid(down ? x : x + i, down ? y + i : y) != 2)
                inside = false;
        }
        return inside;
    }
    if (down)
        return y >= 1 && y + n - 1 <= Globals::yzone;
    return x >= 1 && x + n - 1 <= Globals::xzone;
}

} // namespace

void AutoBuild::writeCurrentWord(qint64 x, qint64 y)
{
    const QString &word = Globals::currword;
    const bool down = Globals::pdir == 1;
    for (qint64 i = 0; i < word.size(); ++i)
        Globals::letter(down ? x : x + i, down ? y + i : y) = QString(word.at(i));
    const qint64 t = ++Globals::totalwords;
    Globals::listd(t) = Globals::pdir;
    Globals::listx(t) = x;
    Globals::listy(t) = y;
    Globals::clist(t) = Globals::currentclue;
    Globals::list(t) = word.toLower();
}

void Globals::Tryword(qint64 x, qint64 y)
{
    try {
        Globals::check = 1;
        if (!insideGridOrShape(x, y, Globals::currword.size()))
            Globals::check = 0;
        if (Globals::check < 1)
            return;
        checkfit(x, y);
        if (Globals::check == 1)
            AutoBuild::writeCurrentWord(x, y);
        else
            Globals::MessageOkCancel(App::kWordEntryError(), App::kWordEntryError1(), QString());
    } catch (const NilObjectException &) {
        AutoBuild::reportPuzzleError(6);
    } catch (const OutOfBoundsException &) {
        AutoBuild::reportPuzzleError(6);
    }
}

void Globals::ClearWords()
{
    for (qint64 row = 0; row <= Puzzle::kMaxRows; ++row) {
        for (qint64 column = 0; column <= Puzzle::kMaxColumns; ++column) {
            Globals::letter(column, row) = QString();
            if (Globals::worksheet != 1)
                Globals::grid(column, row) = 0;
        }
    }
    // Without its codes the shape is gone: the build lays out on the plain grid.
    if (Globals::worksheet != 1)
        Globals::applyshape = 0;
    Globals::ucnt = 0;
    for (qint64 j = 0; j <= Globals::totalwords; ++j) {
        Globals::list(j) = QString();
        Globals::ulist(j) = QString();
        Globals::clist(j) = QString();
        Globals::listd(j) = 0;
        Globals::listx(j) = 0;
        Globals::listy(j) = 0;
    }
}

void Globals::resetwords2()
{
    resetwords2(Grid::systemRandom());
}

void Globals::resetwords2(const Grid::RandomSource &random)
{
    try {
        AutoBuild::waitCursor();
        ClearWords();
        Globals::totalwords = 0;
        // Every other word needs a placed word to cross, so the first word is the first that
        // has a place; the others follow in list order. With none, one box and no more.
        const qint64 first = placeFirstPlaceableWord(random);
        if (first == 0 && Globals::wcnt > 0)
            AutoBuild::reportNoWordFits();
        // A word longer than the grid is skipped: not searched, no box.
        const auto searched = [first](qint64 i) {
            const qint64 n = Globals::words(i).size();
            return first > 0 && i != first && n <= Globals::xzone && n <= Globals::yzone;
        };
        for (qint64 i = 1; first > 0 && i <= Globals::wcnt; ++i) {
            if (!searched(i))
                continue;
            Globals::currword = Globals::words(i);
            Globals::currentclue = Globals::clues(i);
            Searchwords2(i);
        }
        // The skipped words (all of them when none had a place) join the unplaced words only
        // now, so no retry tries them. Every word of the list is then placed or unplaced, which
        // is how a puzzle file counts its word list.
        for (qint64 i = 1; i <= Globals::wcnt; ++i) {
            if (i != first && !searched(i))
                Globals::ulist(++Globals::ucnt) = Globals::words(i).toLower();
        }
        PlayerView::get().refreshCanvas(true);
        AutoBuild::arrowCursor();
    } catch (const NilObjectException &) {
        AutoBuild::reportPuzzleError(2);
    } catch (const OutOfBoundsException &) {
        AutoBuild::reportPuzzleError(2);
    }
}
