/*
 * Chooses where the first word of n letters starts on a shaped grid, in which only cells with grid
 * code 2 may hold letters. drawShapedStart first lists every start that the random draws could
 * reach and whose whole run lies in the shape, and returns nullopt when that list is empty. It
 * then draws a direction and keeps drawing starts in that direction until both end cells are in
 * the shape. It returns the start only when every cell between the ends is in the shape too. All
 * draws share the kMaxDraws budget; once it is spent, one listed start is picked at random.
 */
#include "autobuild/FirstWordStart.h"

#include "puzzle/Globals.h"

#include <QList>

#include <cmath>

namespace {

constexpr int kMaxDraws = 10000;

qint64 drawBelow(const Grid::RandomSource &random, qint64 bound)
{
    // Truncation is toward zero: a bound of 5 gives 0 to 4, and a negative bound such as -3 gives
    // -2 to 0.
    return qint64(std::trunc(random() * double(bound)));
}

bool cellInShape(qint64 column, qint64 row)
{
    // The bounds are checked before Globals::grid is read, so negative draws and runs past the
    // edge count as outside the shape.
    return column >= 0 && column <= Puzzle::kMaxColumns && row >= 0 && row <= Puzzle::kMaxRows &&
           Globals::grid(column, row) == 2;
}

bool runInShape(const AutoBuild::Start &start, qint64 n)
{
    const bool down = start.direction == 1;
    for (qint64 i = 0; i < n; ++i) {
        if (!cellInShape(down ? start.x : start.x + i, down ? start.y + i : start.y))
            return false;
    }
    // A run of zero or fewer letters never counts as in the shape, so possibleStarts lists nothing
    // for it.
    return n > 0;
}

// What trunc(r x bound) can give for r in [0, 1).
std::pair<qint64, qint64> drawRange(qint64 bound)
{
    if (bound > 0)
        return {0, bound - 1};
    // For a bound of -3, r times -3 lies in (-3, 0] and truncates to -2 to 0. For a bound of 0,
    // the min gives {0, 0}.
    return {std::min<qint64>(0, bound + 1), 0};
}

// Every start the draws could produce whose whole run lies in the shape.
QList<AutoBuild::Start> possibleStarts(qint64 n)
{
    QList<AutoBuild::Start> starts;
    for (qint64 direction : {1, 2}) {
        const bool down = direction == 1;
        // These bounds match drawStart's, so the list holds exactly the starts the draws can
        // reach. The loops below skip negative values, which cellInShape would refuse anyway.
        const auto [x0, x1] = drawRange(down ? Globals::xzone : Globals::xzone - n);
        const auto [y0, y1] = drawRange(down ? Globals::yzone - n : Globals::yzone);
        for (qint64 x = std::max<qint64>(x0, 0); x <= x1; ++x) {
            for (qint64 y = std::max<qint64>(y0, 0); y <= y1; ++y) {
                const AutoBuild::Start start{x, y, direction};
                if (runInShape(start, n))
                    starts.append(start);
            }
        }
    }
    return starts;
}

AutoBuild::Start drawStart(qint64 direction, qint64 n, const Grid::RandomSource &random)
{
    AutoBuild::Start start{0, 0, direction};
    if (direction == 1) {
        start.x = drawBelow(random, Globals::xzone);
        start.y = drawBelow(random, Globals::yzone - n);
    } else {
        start.x = drawBelow(random, Globals::xzone - n);
        start.y = drawBelow(random, Globals::yzone);
    }
    return start;
}

bool endsInShape(const AutoBuild::Start &start, qint64 n)
{
    const bool down = start.direction == 1;
    return cellInShape(down ? start.x : start.x + n - 1, down ? start.y + n - 1 : start.y) &&
           cellInShape(start.x, start.y);
}

} // namespace

std::optional<AutoBuild::Start> AutoBuild::drawShapedStart(qint64 n,
                                                           const Grid::RandomSource &random)
{
    // The list is built first so that an impossible word returns at once, and it serves as the
    // pool for the fallback pick.
    const QList<Start> starts = possibleStarts(n);
    if (starts.isEmpty())
        return std::nullopt;
    int draws = 0;
    while (draws < kMaxDraws) {
        // For r in [0, 1), this gives 1 (down) or 2 (across).
        const qint64 direction = qint64(std::trunc(random() * 2.0 + 1.0));
        Start start;
        do {
            start = drawStart(direction, n, random);
        } while (++draws < kMaxDraws && !endsInShape(start, n));
        if (runInShape(start, n))
            return start;
    }
    const qsizetype pick = qsizetype(std::trunc(random() * double(starts.size())));
    // The clamp keeps the index inside the list even if the draw reached the list's size.
    return starts.at(std::clamp<qsizetype>(pick, 0, starts.size() - 1));
}
