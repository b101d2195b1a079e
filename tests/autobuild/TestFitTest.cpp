/*
 * Drives Globals::checkfit, which reads the word from currword and its direction from pdir, then
 * for a start cell sets check to 1 when the word may go there or 0 when it may not, with section
 * holding the number of the rule that refused it. Each test starts from an empty grid with fake
 * dialogs installed. Cleanup undoes both and re-initialises the globals, so one row's letters or
 * shape never reach the next. The table gives one start per row with a few loose letters. A second
 * test lays a shape over the grid and checks that only cells of shape code 2 are accepted.
 */
#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace PlacementFixture;

// One start per row on the empty 25 x 20 grid with a few loose letters, and the verdict.
class TestFitTest final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;

private slots:
    void init()
    {
        emptyGrid();
        Dialogs::install(&m_dialogs);
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.clear();
        // Resets every shared global, so the letters, the shape and the fit result of one test
        // cannot leak into the next.
        Globals::initialise();
    }

    void reasonCodes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<qint64>("code"); // -1: fits
        // These are the direction codes as checkfit reads them from pdir: 1 runs down the rows and
        // 2 runs across the columns.
        const qint64 down = 1;
        const qint64 across = 2;
        // Letters are given as column,row=letter; the boundary rows below show that the grid has
        // 20 rows and 25 columns.
        QTest::newRow("empty grid") << u"HELLO"_s << down << 13LL << 8LL << QStringList() << -1LL;
        // HELLO down from row 16 fills rows 16 to 20, the last row; from row 17 it would need row
        // 21, so that start is refused with code 1.
        QTest::newRow("down to the last row")
            << u"HELLO"_s << down << 1LL << 16LL << QStringList() << -1LL;
        QTest::newRow("1 down past the last row")
            << u"HELLO"_s << down << 1LL << 17LL << QStringList() << 1LL;
        // HELLO across from column 21 fills columns 21 to 25; from column 22 it would need column
        // 26, which gives code 2.
        QTest::newRow("across to the last column")
            << u"HELLO"_s << across << 21LL << 1LL << QStringList() << -1LL;
        QTest::newRow("2 across past the last column")
            << u"HELLO"_s << across << 22LL << 1LL << QStringList() << 2LL;
        QTest::newRow("3 letter before a down word")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"5,4=X"_s}) << 3LL;
        QTest::newRow("4 letter left of cell 1")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"4,5=X"_s}) << 4LL;
        // Cells beside the first cell are allowed when that cell already holds the word's own
        // letter, because the word then crosses an existing one there.
        QTest::newRow("sides of a crossing first cell")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"4,5=X"_s, u"5,5=C"_s, u"6,5=X"_s})
            << -1LL;
        QTest::newRow("5 letter right of cell 1")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"6,5=X"_s}) << 5LL;
        QTest::newRow("6 letter before an across word")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"4,5=X"_s}) << 6LL;
        QTest::newRow("7 letter above cell 1")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"5,4=X"_s}) << 7LL;
        QTest::newRow("8 letter below cell 1")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"5,6=X"_s}) << 8LL;
        QTest::newRow("9 letter above a later cell")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"6,4=X"_s}) << 9LL;
        QTest::newRow("10 letter below a later cell")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"6,6=X"_s}) << 10LL;
        QTest::newRow("11 letter left of a later cell")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"4,6=X"_s}) << 11LL;
        QTest::newRow("12 letter right of a later cell")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"6,6=X"_s}) << 12LL;
        QTest::newRow("13 down along a down word")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"5,6=A"_s, u"5,7=T"_s}) << 13LL;
        QTest::newRow("14 across along an across word")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"6,5=A"_s, u"7,5=T"_s}) << 14LL;
        QTest::newRow("15 another letter in a cell")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"5,6=O"_s}) << 15LL;
        QTest::newRow("16 letter after the word")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"5,8=X"_s}) << 16LL;
        QTest::newRow("16 across")
            << u"CAT"_s << across << 5LL << 5LL << QStringList({u"8,5=X"_s}) << 16LL;
        // Lower-case letters match as crossings too: the a on row 6 stands for CAT's A, so its
        // side neighbours are allowed.
        QTest::newRow("lower-case letter is a crossing")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"4,6=x"_s, u"5,6=a"_s, u"6,6=x"_s})
            << -1LL;
        // CAT down from row 18 ends on row 20, so there is no cell after it to check; across from
        // column 23 likewise ends on column 25.
        QTest::newRow("crossing in the last row needs no successor")
            << u"CAT"_s << down << 5LL << 18LL
            << QStringList({u"4,20=x"_s, u"5,20=T"_s, u"6,20=x"_s}) << -1LL;
        QTest::newRow("crossing in the last column needs no successor")
            << u"CAT"_s << across << 23LL << 5LL
            << QStringList({u"25,4=x"_s, u"25,5=T"_s, u"25,6=x"_s}) << -1LL;
        // Starting on row 1 leaves no cell before the word, and that must not be read as a
        // refusal.
        QTest::newRow("no cell before row 1")
            << u"CAT"_s << down << 5LL << 1LL << QStringList() << -1LL;
        // Rules 3 and 16 both apply here, and the expected code is 3.
        QTest::newRow("first refusal wins: 3 before 16")
            << u"CAT"_s << down << 5LL << 5LL << QStringList({u"5,4=X"_s, u"5,8=X"_s}) << 3LL;
    }
    void reasonCodes()
    {
        QFETCH(QString, word);
        QFETCH(qint64, direction);
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(QStringList, letters);
        QFETCH(qint64, code);
        putLetters(letters);
        // Snapshots every cell, so the comparison below shows that checkfit only reads the grid.
        const auto before = Globals::letter;
        Globals::currword = word;
        Globals::pdir = direction;
        // No outcome produces these values, so the comparisons prove that checkfit writes both
        // fields on every path.
        Globals::check = 7;
        Globals::section = 99;
        Globals::checkfit(x, y);
        // A fit means check 1 and section 0; a refusal means check 0 with section equal to the
        // reason code.
        QCOMPARE(Globals::check, code < 0 ? 1 : 0);
        QCOMPARE(Globals::section, code < 0 ? 0 : code);
        QVERIFY(Globals::letter == before); // the test writes no cell
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void shapeRefusesCellsOutsideIt_data()
    {
        QTest::addColumn<qint64>("applyshape");
        QTest::addColumn<qint64>("check");
        QTest::newRow("shaped grid") << 1LL << 0LL;
        QTest::newRow("no shape") << 0LL << 1LL;
        QTest::newRow("any other value") << 2LL << 1LL;
    }
    void shapeRefusesCellsOutsideIt()
    {
        QFETCH(qint64, applyshape);
        QFETCH(qint64, check);
        // Only 1 turns the shape on; both 0 and 2 leave every cell open.
        Globals::applyshape = applyshape;
        // Column 5 is all shape (code 2) except row 7, which is filler (code 1).
        for (qint64 r = 1; r <= 20; ++r)
            Globals::grid(5, r) = 2;
        Globals::grid(5, 7) = 1;
        Globals::currword = u"CAT"_s;
        Globals::pdir = 1;
        // CAT down from row 5 covers rows 5 to 7, so it lands on the filler cell in row 7.
        Globals::checkfit(5, 5);
        QCOMPARE(Globals::check, check);
        // A shape refusal carries no reason code, so section stays 0 even when check is 0.
        QCOMPARE(Globals::section, 0);
        Globals::checkfit(5, 8); // rows 8 to 10, all inside
        QCOMPARE(Globals::check, 1);
    }
};

QTEST_APPLESS_MAIN(TestFitTest)
#include "TestFitTest.moc"
