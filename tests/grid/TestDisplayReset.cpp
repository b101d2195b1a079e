/*
 * Checks the display reset, which runs as two calls, Grid::beginDisplayReset then
 * Grid::finishDisplayReset, and also Grid::clearPuzzle, which empties the puzzle itself. m_view
 * holds the view side, and puzzleInPlay loads model and view with a half-solved state. Each test
 * can then see which fields a call clears, which it leaves for a later step and which it keeps.
 * Calls are repeated to show that a second run gives the same state.
 */
#include "grid/DisplayReset.h"

#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"
#include "texts/ErrorReport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace SmallPuzzle;

class TestDisplayReset final : public QObject
{
    Q_OBJECT

private:
    FakePlayerView m_view;

    // A puzzle being solved: letters typed, a peek showing, a picture placed.
    void puzzleInPlay()
    {
        SmallPuzzle::workedExample();
        // Index 0 and the far corner (25, 20) bracket the range that the reset clears: the corner
        // must be cleared and index 0 must survive.
        Globals::pletter(1, 1) = u"C"_s;
        Globals::pletter(25, 20) = u"Z"_s;
        Globals::pletter(0, 0) = u"0"_s;
        // Entries 1 and 100 are the ends that the reset clears; entry 0 is outside that range.
        m_view.playwords(1) = u"CARD"_s;
        m_view.playwords(100) = u"LAST"_s;
        m_view.playwords(0) = u"zero"_s;
        m_view.plettercase = 0;
        m_view.showsolution = 1;
        Globals::hints = 2;
        Globals::peeks = 3;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Globals::Clipart = picture;
        Globals::newbmp = 1;
        Globals::gposition = 3;
        m_view.playgrid(2, 2) = 1;
        m_view.playpick = 4;
        m_view.oldplaypick = 1;
        Globals::gsavecrossword = false;
    }

private slots:
    void init()
    {
        Globals::initialise();
        // Each test gets a fresh view, since m_view outlives each slot.
        m_view = FakePlayerView();
    }
    void cleanup() { Globals::initialise(); }

    void displayReset()
    {
        puzzleInPlay();
        resizer::rsModule = u"caller"_s;
        for (int pass = 0; pass < 2; ++pass) { // twice gives the same state
            // Against the reference size 800 x 611, a 1000 x 700 canvas gives pscalex 1000 / 800 =
            // 1.25 and pscaley 700 / 611 ≈ 1.146. The label point size is the base 14 times the
            // same height ratio, about 16.04.
            Grid::beginDisplayReset(m_view, QSize(1000, 700));
            QCOMPARE(Globals::Buffpicture.size(), QSize(800, 600));
            QCOMPARE(Globals::pletter(1, 1), QString());
            QCOMPARE(Globals::pletter(25, 20), QString());
            QCOMPARE(Globals::pletter(0, 0), u"0"_s); // row and column 0 carry nothing
            QCOMPARE(m_view.playwords(1), QString());
            QCOMPARE(m_view.playwords(100), QString());
            QCOMPARE(m_view.playwords(0), u"zero"_s);
            QCOMPARE(m_view.plettercase, 1);
            QCOMPARE(m_view.showsolution, 0); // the reveal does not carry over
            QCOMPARE(Globals::hints, 0);
            QCOMPARE(Globals::xzone, 25);
            QCOMPARE(Globals::yzone, 20);
            QCOMPARE(Globals::oldx, 800);
            QCOMPARE(Globals::oldy, 611);
            QCOMPARE(Globals::pscalex, 1000.0 / 800.0);
            QCOMPARE(Globals::pscaley, 700.0 / 611.0);
            QCOMPARE(m_view.oldplaypick, 0);
            // The puzzle itself, the selection and the picture block wait for the reader.
            QCOMPARE(Globals::totalwords, 4);
            QCOMPARE(Globals::letter(1, 1), u"C"_s);
            QCOMPARE(m_view.playpick, 4);
            QCOMPARE(m_view.playgrid(2, 2), 1);
            QCOMPARE(Globals::Clipart.isNull(), pass == 1); // dropped only after the lists

            // The second half drops the picture, zeroes peeks, sets newbmp to 2 and sets
            // gsavecrossword. It reports the peek count and label size, and leaves gposition at 3.
            const Grid::ResetLabels labels = Grid::finishDisplayReset();
            QCOMPARE(labels.peekCount, u"0"_s);
            QCOMPARE(labels.labelPointSize, 14.0 * 700.0 / 611.0);
            QVERIFY(Globals::Clipart.isNull());
            QCOMPARE(Globals::newbmp, 2);
            QCOMPARE(Globals::peeks, 0);
            QVERIFY(Globals::gsavecrossword);
            QCOMPARE(Globals::gposition, 3);
        }
        // The caller's rsModule survives both halves of the reset.
        QCOMPARE(resizer::rsModule, u"caller"_s);
    }

    void referenceHeightGivesScaleOne()
    {
        // At the 800 x 611 reference size the ratios are 1, so the label keeps its base size of
        // 14.
        Grid::beginDisplayReset(m_view, QSize(800, 611));
        QCOMPARE(Globals::pscaley, 1.0);
        QCOMPARE(Grid::finishDisplayReset().labelPointSize, 14.0);
    }

    void clearPuzzle_data()
    {
        QTest::addColumn<qint64>("newbmp");
        QTest::addColumn<bool>("pictureKept");
        // newbmp 1 marks a placed picture: clearing drops it and resets newbmp and gposition to 0.
        // Values 0 and 2 leave the picture, the flag and the position alone.
        QTest::newRow("a placed picture is dropped") << qint64(1) << false;
        QTest::newRow("no picture flag: kept") << qint64(0) << true;
        QTest::newRow("after a reset: kept") << qint64(2) << true;
    }
    void clearPuzzle()
    {
        QFETCH(qint64, newbmp);
        QFETCH(bool, pictureKept);
        puzzleInPlay();
        Globals::newbmp = newbmp;
        // Index 0 and the high ends of each array check that clearing reaches them, unlike the
        // display reset, which leaves index 0.
        Globals::list(0) = u"zero"_s;
        Globals::listx(0) = 9;
        Globals::words(200) = u"LAST"_s;
        Globals::letter(0, 0) = u"0"_s;
        m_view.playgrid(0, 20) = 1;
        Globals::ucnt = 1;
        Globals::ulist(1) = u"SPARE"_s;
        Globals::direction = 2;
        Globals::xzone = 12;
        Globals::clnum(1, 1) = 1;
        Globals::ac = 2;

        // clearPuzzle empties words, letters, typed letters and the view's playgrid, restores a 25
        // x 20 zone and sets direction 0. The clue texts, numbering results and player-side
        // counters survive.
        Grid::clearPuzzle(m_view);
        QCOMPARE(resizer::rsModule, u"Newfw"_s);
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::wcnt, 0);
        QCOMPARE(Globals::list(0), QString());
        QCOMPARE(Globals::listx(0), 0);
        QCOMPARE(Globals::list(1), QString());
        QCOMPARE(Globals::listd(2), 0);
        QCOMPARE(Globals::words(200), QString());
        QCOMPARE(Globals::letter(0, 0), QString());
        QCOMPARE(Globals::letter(1, 1), QString());
        QCOMPARE(Globals::pletter(25, 20), QString());
        QCOMPARE(m_view.playgrid(0, 20), 0);
        QCOMPARE(m_view.playgrid(2, 2), 0);
        QCOMPARE(Globals::xzone, 25);
        QCOMPARE(Globals::yzone, 20);
        QCOMPARE(Globals::direction, 0);
        QCOMPARE(Globals::Clipart.isNull(), !pictureKept);
        QCOMPARE(Globals::newbmp, pictureKept ? newbmp : 0);
        QCOMPARE(Globals::gposition, pictureKept ? 3 : 0);
        // What the next numbering and the player's side keep.
        QCOMPARE(Globals::clist(1), u"Clue for CARD"_s);
        QCOMPARE(Globals::ulist(1), u"SPARE"_s);
        QCOMPARE(Globals::ucnt, 1);
        QCOMPARE(Globals::clnum(1, 1), 1);
        QCOMPARE(Globals::ac, 2);
        QCOMPARE(m_view.playwords(1), u"CARD"_s);
        QCOMPARE(Globals::peeks, 3);
        QCOMPARE(m_view.plettercase, 0);
        QVERIFY(!Globals::gsavecrossword);

        Grid::clearPuzzle(m_view); // again: the same empty state
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::xzone, 25);
    }
};

QTEST_MAIN(TestDisplayReset)
#include "TestDisplayReset.moc"
