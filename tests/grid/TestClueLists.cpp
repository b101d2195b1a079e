/*
 * Checks the clue row lists and the first-Across selection, both of which read what
 * Grid::numberClues leaves behind. Each test therefore numbers its puzzle first and only then
 * calls Grid::acrossRows, Grid::downRows or Grid::takeFirstAcrossClue. Globals::initialise runs
 * before and after each test, so no model state crosses between them.
 */
#include "grid/ClueLists.h"

#include "grid/ClueNumbering.h"
#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace SmallPuzzle;

class TestClueLists final : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }
    void cleanup() { Globals::initialise(); }

    void rowsInNumberOrder()
    {
        // Across clues 1, 3 and 4; 1 is shared with a Down clue; clue 3's text is empty.
        start(6, 6);
        // Numbering goes in reading order. (1,1) starts ABCDEF and AXYZ and gets 1, (6,1) starts
        // QRS and gets 2, (1,2) gets 3 and (1,4) gets 4. So Across rows are 1, 3, 4 and Down rows
        // are 1, 2, with texts returned untrimmed.
        place(u"ABCDEF"_s, kAcross, 1, 1, u"First across"_s);
        place(u"AXYZ"_s, kDown, 1, 1, u"First down"_s);
        place(u"QRS"_s, kDown, 6, 1, u"  spaced  "_s);
        Globals::clist(place(u"XQW"_s, kAcross, 1, 2)) = QString();
        place(u"ZOO"_s, kAcross, 1, 4, u"Last"_s);
        FakePlayerView view;
        Grid::numberClues(view);

        using Row = Grid::ClueRow;
        QCOMPARE(
            Grid::acrossRows(),
            QList<Row>({{u"1"_s, u"First across"_s}, {u"3"_s, QString()}, {u"4"_s, u"Last"_s}}));
        QCOMPARE(Grid::downRows(),
                 QList<Row>({{u"1"_s, u"First down"_s}, {u"2"_s, u"  spaced  "_s}}));
    }

    void firstAcrossClueBecomesCurrent()
    {
        SmallPuzzle::workedExample();
        FakePlayerView view;
        // These are stale view fields that taking the first Across clue must clear.
        view.arow = 3;
        view.oldplaypick = 1;
        Grid::numberClues(view);
        for (int pass = 0; pass < 2; ++pass) { // the same again on a second call
            // Word 1, CARD, is the first Across entry: playdir 2 is kAcross and 4 is its length.
            QCOMPARE(Grid::takeFirstAcrossClue(view), u"Clue for CARD"_s);
            QCOMPARE(view.playpick, 1);
            QCOMPARE(view.playdir, 2);
            QCOMPARE(view.answerlength, 4);
            QCOMPARE(view.arow, 0);
            QCOMPARE(view.oldplaypick, 0);
        }
    }

    void noAcrossClueSelectsNothing()
    {
        // The previous puzzle left a selection and an index entry for Across clue 1.
        SmallPuzzle::workedExample();
        FakePlayerView view;
        Grid::numberClues(view);
        view.playpick = 4;
        view.answerlength = 3;
        Globals::currentcluenum = 3;

        // Only the model is reset here. The view keeps playpick 4 and answerlength 3 from the
        // puzzle above, and the asserts below see them cleared.
        Globals::initialise();
        Globals::acl(1) = 4; // stale: this numbering will not set it
        start(3, 3);
        place(u"DOG"_s, kDown, 2, 1);
        Grid::numberClues(view);
        QCOMPARE(Globals::ac, 0);
        QCOMPARE(Grid::acrossRows(), QList<Grid::ClueRow>());
        QCOMPARE(Grid::takeFirstAcrossClue(view), QString());
        QCOMPARE(view.playpick, 0);
        QCOMPARE(view.answerlength, 0);
        QCOMPARE(Globals::currentcluenum, 0);
    }
};

QTEST_APPLESS_MAIN(TestClueLists)
#include "TestClueLists.moc"
