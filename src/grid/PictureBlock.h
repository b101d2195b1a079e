#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class PlayerView;

namespace Grid {

// A uniform random number from 0 (inclusive) to 1 (exclusive).
using RandomSource = std::function<double()>;

// The system's generator (QRandomGenerator::global()).
RandomSource systemRandom();

// Cells of a block, inclusive bounds, 1-based (column, row).
struct CellBlock
{
    qint64 firstColumn = 0;
    qint64 lastColumn = 0;
    qint64 firstRow = 0;
    qint64 lastRow = 0;

    bool contains(qint64 column, qint64 row) const
    {
        return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }
    bool operator==(const CellBlock &) const = default;
};

// The 7 x 8 picture block of position 1 (top-left), 2 (top-right), 3 (centre), 4 (bottom-left)
// or 5 (bottom-right) in a grid of columns x rows (not cut to the grid; cells outside it are
// simply never marked). Any other position has no block: nullopt.
std::optional<CellBlock> pictureBlock(qint64 position, qint64 columns, qint64 rows);

// Lays out the picture block of Globals::gposition on the loaded grid. Stores
// "SetGraphicLocation" in resizer::rsModule first. For every cell 1..xzone x 1..yzone:
// Globals::newbmp = 1, and view.playgrid = 1 inside the block, 0 outside; position 0 clears
// every mark; position 6 draws random() once and takes the block of 1 + trunc(5 x value)
// (a value outside [0, 1) is taken as its nearest end); any other position keeps the marks.
// A grid without cells (xzone or yzone 0 or less) changes nothing, newbmp included. Cells
// outside 1..xzone x 1..yzone are not touched.
// Throws OutOfBoundsException when xzone is above 25 or yzone above 20; marks set before stay.
void layOutPictureBlock(PlayerView &view, const RandomSource &random);

} // namespace Grid
