#include "autobuild/WordPlacement.h"

#include "autobuild/BuildCursor.h"
#include "autobuild/LetterMatch.h"
#include "puzzle/Globals.h"
#include "texts/Failures.h"
#include "texts/MessageBoxes.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool filled(qint64 column, qint64 row)
{
    return !Globals::letter(column, row).isEmpty();
}

bool holds(qint64 column, qint64 row, QChar letter)
{
    return AutoBuild::sameLetter(Globals::letter(column, row), letter);
}

// The first cell and the cells before and beside it; the sides of cell 1 pass where it
// already holds the word's first letter (a crossing).
std::optional<qint64> startRefusal(qint64 x, qint64 y, bool down, QChar first)
{
    const bool crossing = holds(x, y, first);
    if (down) {
        if (y > 1 && filled(x, y - 1))
            return 3;
        if (x > 1 && filled(x - 1, y) && !crossing)
            return 4;
        if (x < Globals::xzone && filled(x + 1, y) && !crossing)
            return 5;
    } else {
        if (x > 1 && filled(x - 1, y))
            return 6;
        if (y > 1 && filled(x, y - 1) && !crossing)
            return 7;
        if (y < Globals::yzone && filled(x, y + 1) && !crossing)
            return 8;
    }
    return std::nullopt;
}

// Cell i = (a, b): its sides (for i > 1), then the cell itself.
std::optional<qint64> cellRefusal(qint64 a, qint64 b, bool down, bool first, QChar letter)
{
    const bool crossing = holds(a, b, letter);
    if (!first && !crossing) {
        if (!down && b > 1 && filled(a, b - 1))
            return 9;
        if (!down && b < Globals::yzone && filled(a, b + 1))
            return 10;
        if (down && a > 1 && filled(a - 1, b))
            return 11;
        if (down && a < Globals::xzone && filled(a + 1, b))
            return 12;
    }
    if (crossing) {
        // Two crossings never touch, and no word runs along another in the same line.
        if (down && b < Globals::yzone && filled(a, b + 1))
            return 13;
        if (!down && a < Globals::xzone && filled(a + 1, b))
            return 14;
    } else if (filled(a, b)) {
        return 15;
    }
    return std::nullopt;
}

// nullopt when the word fits; else the code of the first rule that refuses it.
std::optional<qint64> refusal(qint64 x, qint64 y)
{
    const QString &word = Globals::currword;
    const qint64 n = word.size();
    const bool down = Globals::pdir == 1;
    if (n == 0)
        return 0; // an empty word has no place
    if (down && y + n - 1 > Globals::yzone)
        return 1;
    if (!down && x + n - 1 > Globals::xzone)
        return 2;
    const qint64 dx = down ? 0 : 1;
    const qint64 dy = down ? 1 : 0;
    if (Globals::applyshape == 1) {
        for (qint64 i = 0; i < n; ++i) {
            if (Globals::grid(x + i * dx, y + i * dy) != 2)
                return 0;
        }
    }
    if (auto code = startRefusal(x, y, down, word.at(0)))
        return code;
    for (qint64 i = 0; i < n; ++i) {
        if (auto code = cellRefusal(x + i * dx, y + i * dy, down, i == 0, word.at(i)))
            return code;
    }
    const qint64 afterX = x + n * dx;
    const qint64 afterY = y + n * dy;
    if (afterX >= 1 && afterX <= Globals::xzone && afterY >= 1 && afterY <= Globals::yzone &&
        filled(afterX, afterY))
        return 16;
    return std::nullopt;
}

} // namespace

void Globals::checkfit(qint64 x, qint64 y)
{
    try {
        Globals::section = 0;
        const std::optional<qint64> code = refusal(x, y);
        Globals::check = code ? 0 : 1;
        Globals::section = code.value_or(0);
    } catch (const NilObjectException &) {
        AutoBuild::arrowCursor();
        Globals::MessageOkCancel(u"Word Placement Error"_s,
                                 u"There has been a problem trying to place the words in the "
                                 "puzzle. Try clicking the REGENERATE button. (QL Code 4)"_s,
                                 QString());
    }
}
