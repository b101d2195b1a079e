/*
 * Chooses which 7 x 8 block of grid cells holds the picture and marks those cells in the player's
 * view. pictureBlock maps positions 1 to 5 to block bounds for a given grid size.
 * layOutPictureBlock reads Globals::gposition, resolves position 6 through the supplied random
 * source, and then writes playgrid for each cell of the grid.
 */
#include "grid/PictureBlock.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "texts/ErrorReport.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kBlockColumns = 7;
constexpr qint64 kBlockRows = 8;
constexpr qint64 kRandomPosition = 6;

} // namespace

Grid::RandomSource Grid::systemRandom()
{
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

std::optional<Grid::CellBlock> Grid::pictureBlock(qint64 position, qint64 columns, qint64 rows)
{
    // This is the first column of a right-hand block; a 25-column grid gives 19, so the block
    // spans columns 19 to 25.
    const qint64 right = columns - (kBlockColumns - 1);
    const qint64 bottom = rows - (kBlockRows - 1);
    switch (position) {
    case 1:
        return CellBlock{1, kBlockColumns, 1, kBlockRows};
    case 2:
        return CellBlock{right, columns, 1, kBlockRows};
    case 3: {
        // Centred in a 25 x 20 grid, and moved up and left by half of what a smaller grid lacks.
        const qint64 f = (Puzzle::kMaxColumns - columns) / 2;
        const qint64 g = (Puzzle::kMaxRows - rows) / 2;
        return CellBlock{10 - f, 16 - f, 7 - g, 14 - g};
    }
    case 4:
        return CellBlock{1, kBlockColumns, bottom, rows};
    case 5:
        return CellBlock{right, columns, bottom, rows};
    default:
        return std::nullopt;
    }
}

void Grid::layOutPictureBlock(PlayerView &view, const RandomSource &random)
{
    resizer::rsModule = u"SetGraphicLocation"_s;
    qint64 position = Globals::gposition;
    if (position == kRandomPosition) {
        const double value = random ? random() : 0.0;
        // A value outside [0, 1) (or not a number) still picks one of the five blocks.
        position = value >= 1.0 ? 5 : value > 0.0 ? 1 + qint64(5 * value) : 1;
    }
    const std::optional<CellBlock> block = pictureBlock(position, Globals::xzone, Globals::yzone);
    for (qint64 r = 1; r <= Globals::yzone; ++r) {
        for (qint64 c = 1; c <= Globals::xzone; ++c) {
            // This is set inside the loop, so a grid without cells leaves newbmp as it was.
            Globals::newbmp = 1;
            if (position == 0)
                view.playgrid(c, r) = 0;
            else if (block)
                view.playgrid(c, r) = block->contains(c, r) ? 1 : 0;
        }
    }
}
