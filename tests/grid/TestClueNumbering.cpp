/*
 * Checks Grid::numberClues, which numbers each cell that starts a placed word, in reading order.
 * Per direction it records the count (ac, dc), the clue numbers (aq, dq), the indexes of the words
 * (acl, dcl) and the cell numbers (clnum), and it appends clue texts to the view. The helpers
 * flatten those 1-based arrays and the 25 x 20 cell numbers into lists, so a whole result compares
 * in one QCOMPARE. Puzzles come from SmallPuzzle, and Globals is reset before and after each test.
 */
#include "grid/ClueNumbering.h"

#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"
#include "texts/ErrorReport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace SmallPuzzle;

namespace {

// Takes entries 1 to count. A count of 0 gives an empty list, which is how the tests ignore
// entries left above ac or dc.
QList<qint64> entries(const Puzzle::BoundedArray<qint64, Puzzle::kMaxClues> &array, qint64 count)
{
    QList<qint64> result;
    for (qint64 k = 1; k <= count; ++k)
        result.append(array(k));
    return result;
}

// Every cell of the 25 x 20 grid with a number, as (column, row, number).
QList<QList<qint64>> numberedCells()
{
    QList<QList<qint64>> result;
    // Rows are the outer loop, so the list comes out in reading order. Scanning the full 25 x 20
    // model also catches a stale number outside a smaller puzzle.
    for (qint64 r = 1; r <= 20; ++r) {
        for (qint64 c = 1; c <= 25; ++c) {
            if (Globals::clnum(c, r) != 0)
                result.append({c, r, Globals::clnum(c, r)});
        }
    }
    return result;
}

} // namespace

class TestClueNumbering final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }
    void cleanup() { Globals::initialise(); }

    void workedExample()
    {
        SmallPuzzle::workedExample();
        FakePlayerView view;
        Grid::numberClues(view);

        QCOMPARE(resizer::rsModule, u"pclunumn"_s);
        // (1,1) starts CARD and COW and gets 1, (4,1) starts DIG and gets 2, and (2,3) starts WAG
        // and gets 3. Across is numbers 1 and 3 for words 1 and 4; Down is numbers 1 and 2 for
        // words 2 and 3.
        QCOMPARE(Globals::ac, 2);
        QCOMPARE(entries(Globals::aq, 2), QList<qint64>({1, 3}));
        QCOMPARE(entries(Globals::acl, 2), QList<qint64>({1, 4}));
        QCOMPARE(Globals::dc, 2);
        QCOMPARE(entries(Globals::dq, 2), QList<qint64>({1, 2}));
        QCOMPARE(entries(Globals::dcl, 2), QList<qint64>({2, 3}));
        QCOMPARE(numberedCells(), QList<QList<qint64>>({{1, 1, 1}, {4, 1, 2}, {2, 3, 3}}));
        // The written-only lists get each clue appended, Down after its 101 blank entries.
        QCOMPARE(view.acrossClues, QStringList({u"Clue for CARD"_s, u"Clue for WAG"_s}));
        QCOMPARE(view.DownClues.size(), 103);
        QCOMPARE(view.DownClues.mid(101), QStringList({u"Clue for COW"_s, u"Clue for DIG"_s}));
    }

    // Start cells come from the placed words alone, and only where the cell has a letter.
    void startCells_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<QList<qint64>>>("numbered");
        QTest::addColumn<QList<qint64>>("across"); // acl
        QTest::addColumn<QList<qint64>>("down");   // dcl
        // Row 1 comes first in reading order, so the Down word starting at (2,1) gets 1 and the
        // Across word at (1,2) gets 2. The crossing at (2,2) stays unnumbered.
        QTest::newRow("a word passing through does not count")
            << 0 << QList<QList<qint64>>({{2, 1, 1}, {1, 2, 2}}) << QList<qint64>({1})
            << QList<qint64>({2});
        QTest::newRow("start cell without a letter")
            << 1 << QList<QList<qint64>>({{1, 1, 1}}) << QList<qint64>({1}) << QList<qint64>();
        QTest::newRow("a filler start cell is numbered")
            << 2 << QList<QList<qint64>>({{1, 1, 1}}) << QList<qint64>() << QList<qint64>({1});
        // Both words start at (1,1). The cell gets a single number, and acl holds word 2, not word
        // 1.
        QTest::newRow("two Across words in one cell: one entry, the last")
            << 3 << QList<QList<qint64>>({{1, 1, 1}}) << QList<qint64>({2}) << QList<qint64>();
        QTest::newRow("three words in one cell: no number")
            << 4 << QList<QList<qint64>>() << QList<qint64>() << QList<qint64>();
        // Word 1's direction is changed to 3 after placing, so (1,1) stays blank and word 2 at
        // (3,1) takes number 1.
        QTest::newRow("an unknown direction: no number")
            << 5 << QList<QList<qint64>>({{3, 1, 1}}) << QList<qint64>({2}) << QList<qint64>();
        QTest::newRow("no words") << 6 << QList<QList<qint64>>() << QList<qint64>()
                                  << QList<qint64>();
    }
    void startCells()
    {
        QFETCH(int, layout);
        QFETCH(QList<QList<qint64>>, numbered);
        QFETCH(QList<qint64>, across);
        QFETCH(QList<qint64>, down);

        // An earlier puzzle's index, which no direction without a word may inherit.
        Globals::dcl(1) = 77;
        Globals::acl(1) = 77;
        // This number lies outside the 5 x 5 zone. Every expected list lacks (25, 20), so
        // numbering must clear it too.
        Globals::clnum(25, 20) = 9;
        start(5, 5);
        switch (layout) {
        case 0:
            place(u"ABC"_s, kAcross, 1, 2);
            place(u"XBY"_s, kDown, 2, 1); // crosses word 1 at (2, 2)
            break;
        case 1:
            place(u"AB"_s, kAcross, 1, 1);
            place(u"CD"_s, kDown, 3, 3);
            // Clearing the start letter of CD removes both its number and its Down entry.
            Globals::letter(3, 3) = QString();
            break;
        case 2:
            place(u"~A"_s, kDown, 1, 1);
            break;
        case 3:
            place(u"AB"_s, kAcross, 1, 1);
            place(u"AC"_s, kAcross, 1, 1);
            break;
        case 4:
            place(u"AB"_s, kAcross, 1, 1);
            place(u"AC"_s, kDown, 1, 1);
            place(u"AD"_s, kAcross, 1, 1);
            break;
        case 5:
            place(u"AB"_s, kAcross, 1, 1);
            Globals::listd(1) = 3;
            place(u"CD"_s, kAcross, 3, 1);
            break;
        case 6:
            Globals::letter(1, 1) = u"A"_s;
            break;
        }
        FakePlayerView view;
        Grid::numberClues(view);
        QCOMPARE(numberedCells(), numbered);
        QCOMPARE(entries(Globals::acl, Globals::ac), across);
        QCOMPARE(entries(Globals::dcl, Globals::dc), down);
    }

    void renumberingKeepsEntriesAboveTheCounts()
    {
        SmallPuzzle::workedExample();
        FakePlayerView view;
        Grid::numberClues(view);
        start(3, 3);
        place(u"ONE"_s, kAcross, 1, 2);
        // A second numbering over a smaller puzzle rewrites the counts and the entries it counts,
        // and nothing above them.
        Grid::numberClues(view);
        QCOMPARE(Globals::ac, 1);
        QCOMPARE(Globals::dc, 0);
        QCOMPARE(Globals::acl(1), 1);
        QCOMPARE(Globals::acl(2), 4); // left by the first numbering; readers stop at ac
        QCOMPARE(Globals::dcl(2), 3);
        QCOMPARE(numberedCells(), QList<QList<qint64>>({{1, 2, 1}}));
    }

    void clueLimit_data()
    {
        QTest::addColumn<qint64>("cells");
        QTest::addColumn<QList<qint64>>("directions"); // of the words starting in each cell
        QTest::newRow("100 each way") << qint64(100) << QList<qint64>({kAcross, kDown});
        QTest::newRow("101 Across") << qint64(101) << QList<qint64>({kAcross});
        QTest::newRow("101 Down") << qint64(101) << QList<qint64>({kDown});
    }
    void clueLimit()
    {
        QFETCH(qint64, cells);
        QFETCH(QList<qint64>, directions);
        start(25, 20);
        // With both directions, words alternate Across, Down, so cell i holds words 2i+1 and 2i+2,
        // giving acl(100) = 199 and dcl(100) = 200. Cell 100 is i = 99, at column 1 + 99 % 25 = 25
        // and row 1 + 99 / 25 = 4.
        for (qint64 i = 0; i < cells; ++i) {
            for (const qint64 direction : directions)
                place(u"A"_s, direction, 1 + i % 25, 1 + i / 25); // cells in reading order
        }
        FakePlayerView view;
        if (cells == 100) {
            Grid::numberClues(view);
            QCOMPARE(Globals::ac, 100);
            QCOMPARE(Globals::dc, 100);
            QCOMPARE(Globals::aq(100), 100);
            QCOMPARE(Globals::dq(100), 100);
            QCOMPARE(Globals::acl(100), 199);
            QCOMPARE(Globals::dcl(100), 200);
            QCOMPARE(Globals::clnum(25, 4), 100);
            return;
        }
        // The 101st start cell, i = 100 at (1, 5), throws OutOfBoundsException. The asserts below
        // show what was written before the throw.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Grid::numberClues(view));
        // The 101st clue is not counted, so nothing reads past the index's end.
        const bool across = directions.first() == kAcross;
        QCOMPARE(across ? Globals::ac : Globals::dc, 100);
        QCOMPARE(across ? Globals::aq(100) : Globals::dq(100), 100);
        QCOMPARE(Globals::clnum(25, 4), 100);
        QCOMPARE(Globals::clnum(1, 5), 0);
        // Down is counted from index 101, because of the blank entries ahead of its clues.
        QCOMPARE(across ? view.acrossClues.size() : view.DownClues.size() - 101, 100);
    }

    void modelBoundsFail()
    {
        // A zone of 26 columns is wider than the 25 the model holds, so numbering throws on it
        // instead of returning.
        start(26, 1);
        Globals::letter(25, 1) = u"A"_s;
        FakePlayerView view;
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Grid::numberClues(view));
    }
};

QTEST_APPLESS_MAIN(TestClueNumbering)
#include "TestClueNumbering.moc"
