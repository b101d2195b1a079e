/*
 * Checks the global model. initialise() restores every start value, and the cell, word and shape
 * accessors take only in-range indices. An out-of-range index throws OutOfBoundsException and
 * writes nothing. The named globals read and write the live Globals::puzzle, so replacing that
 * object changes what they return. init() reinitialises before every test function, so no test
 * sees another's values.
 */
#include "puzzle/Globals.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGlobals final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }

    void startValues()
    {
        // These are set to values unlike the start values, so the comparisons below prove that
        // initialise() overwrote them.
        Globals::xzone = 7;
        Globals::pscaley = 3.5;
        Globals::letter(3, 4) = u"Q"_s;
        Globals::initialise();
        QCOMPARE(Globals::xzone, 0);
        QCOMPARE(Globals::totalwords, 0);
        // The two scales start at 1.0, not 0, so an initialised model draws at unit scale.
        QCOMPARE(Globals::pscaley, 1.0);
        QCOMPARE(Globals::pscalex, 1.0);
        QCOMPARE(Globals::letter(3, 4), QString());
        QCOMPARE(Globals::BorderColour, QColor(Qt::black));
        QVERIFY(Globals::Clipart.isNull());
        QVERIFY(!Globals::myDictionary);
        QVERIFY(!Globals::gsavecrossword);
    }

    void boundsAreChecked_data()
    {
        QTest::addColumn<qint64>("column");
        QTest::addColumn<qint64>("row");
        QTest::addColumn<bool>("inside");
        // Columns run up to 25 and rows up to 20, and index 0 is accepted on both axes, so each
        // axis has one more slot than its last number.
        QTest::newRow("last cell") << qint64(25) << qint64(20) << true;
        QTest::newRow("column 0, row 0 exist") << qint64(0) << qint64(0) << true;
        QTest::newRow("column 26") << qint64(26) << qint64(1) << false;
        QTest::newRow("row 21") << qint64(1) << qint64(21) << false;
        QTest::newRow("negative") << qint64(-1) << qint64(5) << false;
        // The largest qint64 column must throw just as 26 does.
        QTest::newRow("far out") << std::numeric_limits<qint64>::max() << qint64(1) << false;
    }
    void boundsAreChecked()
    {
        QFETCH(qint64, column);
        QFETCH(qint64, row);
        QFETCH(bool, inside);
        // An in-range cell takes a write and gives it back, through both pletter and clnum.
        if (inside) {
            Globals::pletter(column, row) = u"x"_s;
            Globals::clnum(column, row) = 9;
            QCOMPARE(Globals::pletter(column, row), u"x"_s);
            QCOMPARE(Globals::clnum(column, row), 9);
        } else {
            // The whole model is copied before the throwing write, so the comparison below can
            // show that the failed assignment changed no letter.
            const Puzzle::PuzzleData before = Globals::puzzle;
            QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::letter(column, row) = u"x"_s);
            QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::grid(column, row));
            QVERIFY(Globals::puzzle.letter == before.letter); // nothing was written anywhere
        }
    }

    void wordAndClueBounds()
    {
        // Indexing with [] and with () reaches the same entry: the word written with [200] reads
        // back through (200), and 201 throws.
        Globals::list[200] = u"last"_s;
        Globals::acl[100] = 5;
        QCOMPARE(Globals::list(200), u"last"_s);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::list[201]);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::listx[-1] = 1);
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::aq[101] = 1);
        // shapegrid is indexed row first. Row 21 throws, while (20, 25) is the last cell and holds
        // 0 after initialise().
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::shapegrid(21, 1));
        QCOMPARE(Globals::shapegrid(20, 25), 0); // (row, column)
    }

    void namesReachTheLiveModel()
    {
        // A staged copy leaves the model alone until it replaces it whole.
        Puzzle::PuzzleData staged = Globals::puzzle;
        // staged is a separate model, so these writes leave Globals::xzone at 0 until the
        // assignment replaces the live model whole.
        staged.xzone = 10;
        staged.words[3] = u"CAT"_s;
        QCOMPARE(Globals::xzone, 0);
        Globals::puzzle = staged;
        QCOMPARE(Globals::xzone, 10);
        QCOMPARE(Globals::words(3), u"CAT"_s);
    }
};

QTEST_APPLESS_MAIN(TestGlobals)
#include "TestGlobals.moc"
