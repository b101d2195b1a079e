/*
 * Checks layOutPictureBlock, which marks in view.playgrid a block of up to 7 columns by 8 rows for
 * a picture, placed within the xzone by yzone grid as Globals::gposition says. Each slot sets
 * Globals, calls the function with a RandomSource, then compares the marks cell by cell or through
 * marks(), which gathers the bounding block and the count of all marks in the 25 by 20 area.
 * Positions 1 to 5 are the top corners, the centre and the bottom corners. Position 6 draws one of
 * them, 0 clears the marks, and 7 and -1 leave them.
 */
#include "grid/PictureBlock.h"

#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"
#include "texts/ErrorReport.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Registers CellBlock with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Grid::CellBlock)

namespace {

// The marked cells of the view's grid 1..25 x 1..20 as one block, or an empty block when none
// is marked; count is how many cells are marked.
struct Marks
{
    // The first column and row start past the area's ends and the last ones start at 0, so the
    // first marked cell sets all four bounds. A grid with no marks leaves a block whose firsts lie
    // after its lasts.
    Grid::CellBlock block{26, 0, 21, 0};
    qint64 count = 0;
};

Marks marks(const PlayerView &view)
{
    Marks result;
    for (qint64 r = 1; r <= 20; ++r) {
        for (qint64 c = 1; c <= 25; ++c) {
            if (view.playgrid(c, r) == 0)
                continue;
            ++result.count;
            result.block.firstColumn = std::min(result.block.firstColumn, c);
            result.block.lastColumn = std::max(result.block.lastColumn, c);
            result.block.firstRow = std::min(result.block.firstRow, r);
            result.block.lastRow = std::max(result.block.lastRow, r);
        }
    }
    return result;
}

} // namespace

class TestPictureBlock final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }
    void cleanup() { Globals::initialise(); }

    void blocks_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<Grid::CellBlock>("marked"); // the cells that end up marked
        using B = Grid::CellBlock;
        // Each block in 25 by 20 is 7 columns by 8 rows, giving the 56 cells counted at the end of
        // blocks().
        QTest::newRow("1 in 25 x 20") << qint64(1) << qint64(25) << qint64(20) << B{1, 7, 1, 8};
        QTest::newRow("2 in 25 x 20") << qint64(2) << qint64(25) << qint64(20) << B{19, 25, 1, 8};
        QTest::newRow("3 in 25 x 20") << qint64(3) << qint64(25) << qint64(20) << B{10, 16, 7, 14};
        QTest::newRow("4 in 25 x 20") << qint64(4) << qint64(25) << qint64(20) << B{1, 7, 13, 20};
        QTest::newRow("5 in 25 x 20") << qint64(5) << qint64(25) << qint64(20) << B{19, 25, 13, 20};
        // The centre block starts half the spare cells in, with halves rounded up. 15 x 15 has 8
        // columns and 7 rows spare, giving offsets 4 and 3.5 → 4, so columns 5..11 and rows 5..12.
        // 24 x 19 gives 8.5 and 5.5, which round to the same 9 and 6 as 25 x 20.
        QTest::newRow("3 in 15 x 15") << qint64(3) << qint64(15) << qint64(15) << B{5, 11, 5, 12};
        QTest::newRow("3 in 24 x 19") << qint64(3) << qint64(24) << qint64(19) << B{10, 16, 7, 14};
        // A grid only 8 rows high gives the block its whole height, and position 2 still keeps it
        // at the right edge, in columns 4..10.
        QTest::newRow("2 in 10 x 8") << qint64(2) << qint64(10) << qint64(8) << B{4, 10, 1, 8};
        // A 5 by 5 grid is smaller than the block in both directions, so every position marks the
        // whole grid.
        for (qint64 position = 1; position <= 5; ++position) {
            QTest::addRow("%lld in 5 x 5: the whole grid", position)
                << position << qint64(5) << qint64(5) << B{1, 5, 1, 5};
        }
    }
    void blocks()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, columns);
        QFETCH(qint64, rows);
        QFETCH(Grid::CellBlock, marked);
        FakePlayerView view;
        view.playgrid.fill(1); // marks of an earlier, larger grid outside this one stay
        for (qint64 r = 1; r <= rows; ++r) {
            for (qint64 c = 1; c <= columns; ++c)
                view.playgrid(c, r) = 0;
        }
        Globals::xzone = columns;
        Globals::yzone = rows;
        Globals::gposition = position;
        Grid::layOutPictureBlock(view, [] { return 0.0; });

        // The function records its own name in resizer::rsModule and sets newbmp to 1 on every run
        // here.
        QCOMPARE(resizer::rsModule, u"SetGraphicLocation"_s);
        QCOMPARE(Globals::newbmp, 1);
        qint64 inside = 0;
        for (qint64 r = 1; r <= rows; ++r) {
            for (qint64 c = 1; c <= columns; ++c) {
                QCOMPARE(view.playgrid(c, r), marked.contains(c, r) ? 1 : 0);
                inside += marked.contains(c, r) ? 1 : 0;
            }
        }
        if (columns == 25 && rows == 20)
            QCOMPARE(inside, 56);
        // Column columns + 1 lies outside the grid but inside playgrid, so it must keep the mark
        // set by fill.
        if (columns < 25)
            QCOMPARE(view.playgrid(columns + 1, 1), 1);
    }

    // The expected blocks follow position 1 + floor(5 v), kept within 1..5. 0.5 gives 1 + 2 = 3
    // and 0.999 gives 5; 1.0 would give 6 and is held at 5; a negative value and NaN land on 1.
    void randomPosition_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<Grid::CellBlock>("marked");
        using B = Grid::CellBlock;
        QTest::newRow("0.0 gives position 1") << 0.0 << B{1, 7, 1, 8};
        QTest::newRow("0.5 gives position 3") << 0.5 << B{10, 16, 7, 14};
        QTest::newRow("0.999 gives position 5") << 0.999 << B{19, 25, 13, 20};
        QTest::newRow("1.0 stays within 1..5") << 1.0 << B{19, 25, 13, 20};
        QTest::newRow("negative") << -0.5 << B{1, 7, 1, 8};
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << B{1, 7, 1, 8};
    }
    void randomPosition()
    {
        QFETCH(double, value);
        QFETCH(Grid::CellBlock, marked);
        FakePlayerView view;
        Globals::xzone = 25;
        Globals::yzone = 20;
        Globals::gposition = 6;
        int draws = 0;
        Grid::layOutPictureBlock(view, [&] {
            ++draws;
            return value;
        });
        // Exactly one draw is made per layout.
        QCOMPARE(draws, 1);
        QCOMPARE(marks(view).block, marked);
        QCOMPARE(marks(view).count, 56);
        QCOMPARE(Globals::gposition, 6); // the file keeps asking for a random place
    }

    void otherPositions_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("marked");
        QTest::addColumn<qint64>("newbmp");
        // Position 0 removes every mark in the 25 by 20 grid, while 7 and -1 leave all 500 marks
        // in place, and each of these sets newbmp to 1. A grid with no columns changes neither the
        // marks nor newbmp, which keeps the 2 set below.
        QTest::newRow("0 clears the marks") << qint64(0) << qint64(25) << qint64(0) << qint64(1);
        QTest::newRow("7 keeps them") << qint64(7) << qint64(25) << qint64(500) << qint64(1);
        QTest::newRow("-1 keeps them") << qint64(-1) << qint64(25) << qint64(500) << qint64(1);
        QTest::newRow("no cells: nothing") << qint64(0) << qint64(0) << qint64(500) << qint64(2);
    }
    void otherPositions()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, columns);
        QFETCH(qint64, marked);
        QFETCH(qint64, newbmp);
        FakePlayerView view;
        view.playgrid.fill(1);
        Globals::newbmp = 2;
        Globals::xzone = columns;
        Globals::yzone = 20;
        Globals::gposition = position;
        Grid::layOutPictureBlock(view, Grid::systemRandom());
        QCOMPARE(marks(view).count, marked);
        QCOMPARE(Globals::newbmp, newbmp);
        QCOMPARE(view.playgrid(0, 0), 1); // row and column 0 are never touched
    }

    // Only the range [0, 1) is checked, over 1000 draws.
    void systemRandomIsUniformInRange()
    {
        const Grid::RandomSource random = Grid::systemRandom();
        for (int i = 0; i < 1000; ++i) {
            const double value = random();
            QVERIFY(value >= 0.0 && value < 1.0);
        }
    }

    // A 26-column grid makes the layout throw OutOfBoundsException. Cells written before the throw
    // keep their marks, so (7,1) is set while (25,1) stays 0.
    void gridBeyondTheBoundsFails()
    {
        FakePlayerView view;
        Globals::xzone = 26;
        Globals::yzone = 1;
        Globals::gposition = 1;
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException,
                                 Grid::layOutPictureBlock(view, Grid::systemRandom()));
        QCOMPARE(view.playgrid(25, 1), 0);
        QCOMPARE(view.playgrid(7, 1), 1); // marks set before the failure stay
    }
};

// No application object is created, since nothing here paints or measures text.
QTEST_APPLESS_MAIN(TestPictureBlock)
#include "TestPictureBlock.moc"
