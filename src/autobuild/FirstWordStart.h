#pragma once

#include "grid/PictureBlock.h"

#include <QtGlobal>

#include <optional>

namespace AutoBuild {

struct Start
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 direction = 0; // 1 down, 2 across
    bool operator==(const Start &) const = default;
};

// The first word's start on a shaped grid, for a word of n letters: a random direction, then
// random starts in that direction until both end cells lie in the shape (Globals::grid code 2),
// then all cells between them too, else a new direction. Bounded: nullopt at once when no run
// of the shape can hold the word, and after many fruitless draws one of the possible starts is
// taken at random, so no grid makes it loop forever.
std::optional<Start> drawShapedStart(qint64 n, const Grid::RandomSource &random);

} // namespace AutoBuild
