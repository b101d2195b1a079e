/*
 * Drives Solving::typeKey with a counting fake view on the small puzzle from SmallPuzzle.h. select
 * sets the view's selection fields the way a clue-list pick does, and type feeds the keys one at a
 * time. Tests then read the letters stored in Globals::pletter, the view's letterlength and
 * currentletter, its drawgrid count and the gsavecrossword flag. Because Globals is shared state,
 * init re-initialises it, replaces the view and reloads the puzzle, and cleanup re-initialises it
 * again. The last tests cover the pure helpers arrowTarget and clueListKey.
 */
#include "SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "solving/AnswerEntry.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Solving::ClueList;
using Solving::KeyAction;

// This registration lets KeyAction serve as a QTest column type.
Q_DECLARE_METATYPE(Solving::KeyAction)

namespace {
// This is the one-character string that clueListKey produces for Qt::Key_Backspace, as the
// clueListKey rows show.
const QString kBackspace(QChar(Solving::kBackspaceKey));
}

class TestAnswerEntry final : public QObject
{
    Q_OBJECT

private:
    // Each init replaces this with a fresh view, so draw counts start at 0 in every test.
    FakePlayerView m_view;

    // What selecting word `word` from a clue list leaves for typing.
    void select(qint64 word, ClueList list)
    {
        m_view.playpick = word;
        m_view.playdir = qint64(list);
        // The answer's length caps how many keys store a letter, and zeroed counters put the next
        // key in the word's first cell.
        m_view.answerlength = Globals::list(word).size();
        m_view.letterlength = 0;
        m_view.currentletter = 0;
    }
    void type(ClueList list, const QString &keys)
    {
        // Each character goes in as a separate key, just as the clue list delivers them.
        for (const QChar key : keys)
            Solving::typeKey(m_view, list, QString(key));
    }

private slots:
    void init()
    {
        Globals::initialise();
        m_view = FakePlayerView();
        // As the storedForm rows show, a non-zero letter case stores upper case and 0 stores lower
        // case.
        m_view.plettercase = 1;
        loadSmallPuzzle();
        // The flag starts set so a test can see a key clear it.
        Globals::gsavecrossword = true;
    }
    void cleanup() { Globals::initialise(); }

    // Letters A to Z and digits 1 to 9 are stored. Zero, accented letters, blanks, punctuation,
    // Return and forward delete store nothing.
    void storedForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("letterCase");
        QTest::addColumn<QString>("stored"); // "" : nothing stored
        QTest::newRow("a, upper case") << u"a"_s << qint64(1) << u"A"_s;
        QTest::newRow("A, lower case") << u"A"_s << qint64(0) << u"a"_s;
        QTest::newRow("any non-zero case is upper") << u"q"_s << qint64(7) << u"Q"_s;
        QTest::newRow("digit 7") << u"7"_s << qint64(1) << u"7"_s;
        QTest::newRow("digit 1") << u"1"_s << qint64(0) << u"1"_s;
        QTest::newRow("digit 0 refused") << u"0"_s << qint64(1) << QString();
        QTest::newRow("e acute refused") << u"\u00e9"_s << qint64(1) << QString();
        QTest::newRow("space") << u" "_s << qint64(1) << QString();
        QTest::newRow("punctuation") << u"-"_s << qint64(1) << QString();
        QTest::newRow("return") << u"\r"_s << qint64(1) << QString();
        // Code 127 is kept apart from Backspace: it is refused like any other character.
        QTest::newRow("forward delete") << QString(QChar(127)) << qint64(1) << QString();
        // Upper-cases to a letter A-Z: one cell holds that one letter.
        QTest::newRow("dotless i") << u"\u0131"_s << qint64(1) << u"I"_s;
        QTest::newRow("sharp s") << u"\u00df"_s << qint64(1) << u"S"_s;
    }
    void storedForm()
    {
        QFETCH(QString, key);
        QFETCH(qint64, letterCase);
        QFETCH(QString, stored);
        m_view.plettercase = letterCase;
        select(1, ClueList::Across);
        // Every key that is not an arrow returns None, whether or not it stores a letter.
        QCOMPARE(Solving::typeKey(m_view, ClueList::Across, key), KeyAction::None);
        QCOMPARE(Globals::pletter(3, 4), stored);
        // The cursor moves only when a letter was stored, and letterlength follows it one for one.
        QCOMPARE(m_view.currentletter, stored.isEmpty() ? 0 : 1);
        QCOMPARE(m_view.letterlength, m_view.currentletter);
        // The grid is redrawn once for each stored letter.
        QCOMPARE(m_view.drawgridCalls, stored.isEmpty() ? 0 : 1);
        QVERIFY(!Globals::gsavecrossword); // every key, also one that stores nothing
    }

    // Across writes at (column + k, row) and Down at (column, row + k). HAT shares (3, 4) with
    // HELLO, so X replaces A there while B at (4, 4) is left alone.
    void acrossAndDownFillTheirCells()
    {
        select(1, ClueList::Across);
        type(ClueList::Across, u"abc"_s);
        QCOMPARE(Globals::pletter(3, 4), u"A"_s);
        QCOMPARE(Globals::pletter(4, 4), u"B"_s);
        QCOMPARE(Globals::pletter(5, 4), u"C"_s);
        QCOMPARE(Globals::pletter(6, 4), QString());

        // Backspace empties the last filled cell and steps back one, so the next letter lands in
        // (5, 4) again.
        Solving::typeKey(m_view, ClueList::Across, kBackspace);
        QCOMPARE(Globals::pletter(5, 4), QString());
        QCOMPARE(Globals::pletter(4, 4), u"B"_s);
        type(ClueList::Across, u"z"_s);
        QCOMPARE(Globals::pletter(5, 4), u"Z"_s);

        select(2, ClueList::Down);
        type(ClueList::Down, u"xyw"_s);
        QCOMPARE(Globals::pletter(3, 4), u"X"_s);
        QCOMPARE(Globals::pletter(3, 5), u"Y"_s);
        QCOMPARE(Globals::pletter(3, 6), u"W"_s);
        QCOMPARE(Globals::pletter(4, 4), u"B"_s);
    }

    // HAT has three cells, so "s" and "x" are ignored. The cell below the word stays empty, and
    // the three draws are one per stored letter.
    void fullWordTakesNothingMore()
    {
        select(2, ClueList::Down);
        type(ClueList::Down, u"hatsx"_s);
        QCOMPARE(m_view.letterlength, 3);
        QCOMPARE(m_view.currentletter, 3);
        QCOMPARE(Globals::pletter(3, 7), QString());
        QCOMPARE(m_view.drawgridCalls, 3);
        // Selecting the word again lets typing overwrite it from its first cell.
        select(2, ClueList::Down);
        type(ClueList::Down, u"c"_s);
        QCOMPARE(Globals::pletter(3, 4), u"C"_s);
        // The A typed the first time is kept because only one cell was overwritten.
        QCOMPARE(Globals::pletter(3, 5), u"A"_s);
    }

    // At letterlength 0, Backspace erases no cell and leaves the player's word alone, yet it still
    // marks the answers unsaved.
    void backspaceGoesNoFurtherBackThanTheSelection()
    {
        Globals::pletter(3, 4) = u"H"_s;
        Globals::pletter(4, 4) = u"E"_s;
        m_view.playwords[1] = u"HE"_s;
        select(1, ClueList::Across);
        Solving::typeKey(m_view, ClueList::Across, kBackspace);
        QCOMPARE(Globals::pletter(3, 4), u"H"_s);
        QCOMPARE(Globals::pletter(4, 4), u"E"_s);
        QCOMPARE(m_view.playwords[1], u"HE"_s);
        QCOMPARE(m_view.letterlength, 0);
        QCOMPARE(m_view.drawgridCalls, 0);
        QVERIFY(!Globals::gsavecrossword);
    }

    // Backspace also sets currentcluenum to the word's place in its list: word 3 is Down entry 2
    // (dcl(2) = 3), so 9 becomes 2. The two draws are one for the letter and one for Backspace.
    void backspaceShortensThePlayersWord()
    {
        m_view.playwords[3] = u"LOTS"_s;
        Globals::currentcluenum = 9;
        select(3, ClueList::Down);
        type(ClueList::Down, u"l"_s);
        Solving::typeKey(m_view, ClueList::Down, kBackspace);
        // Typing never adds to the player's word, but Backspace takes from it.
        QCOMPARE(m_view.playwords[3], u"LOT"_s);
        QCOMPARE(Globals::pletter(5, 4), QString());
        QCOMPARE(Globals::currentcluenum, 2);
        QCOMPARE(m_view.drawgridCalls, 2);
    }

    // Up gives SelectPrevious and Down gives SelectNext in either list. Neither draws, but both
    // still clear the saved flag.
    void arrowsAskTheListToMove()
    {
        select(1, ClueList::Across);
        QCOMPARE(Solving::typeKey(m_view, ClueList::Across, QString(QChar(Solving::kUpArrowKey))),
                 KeyAction::SelectPrevious);
        QCOMPARE(Solving::typeKey(m_view, ClueList::Down, QString(QChar(Solving::kDownArrowKey))),
                 KeyAction::SelectNext);
        QCOMPARE(m_view.drawgridCalls, 0);
        QVERIFY(!Globals::gsavecrossword);
    }

    void withoutAPuzzleKeysOnlyMarkUnsaved()
    {
        // After re-initialising there are no words, so no key has a cell to write to.
        Globals::initialise();
        Globals::gsavecrossword = true;
        m_view.playpick = 1; // the start-up selection names a word that does not exist yet
        for (const QString &key : {u"a"_s, kBackspace, QString(QChar(Solving::kDownArrowKey))})
            Solving::typeKey(m_view, ClueList::Across, key);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(m_view.letterlength, 0);
        QCOMPARE(m_view.drawgridCalls, 0);
    }

    // Selection state that does not describe a placed word, or a word that runs out of the grid,
    // never lets a key write outside the word or the grid.
    void typingStaysInsideTheWordAndTheGrid_data()
    {
        QTest::addColumn<qint64>("word");
        QTest::addColumn<qint64>("startColumn");
        QTest::addColumn<qint64>("answerLength");
        QTest::addColumn<int>("stored");
        // Word 0 and word 4, which is past totalwords = 3, store nothing. A stored length of 9
        // still stops at HELLO's 5 letters.
        QTest::newRow("no word selected") << qint64(0) << qint64(3) << qint64(5) << 0;
        QTest::newRow("index past the placed words") << qint64(4) << qint64(3) << qint64(5) << 0;
        QTest::newRow("stale length longer than the word")
            << qint64(1) << qint64(3) << qint64(9) << 5;
        // Starting at column 8 in a grid 10 columns wide, columns 8, 9 and 10 take letters (8 + 3
        // - 1 = 10), so the last column is usable. A start at column 26 takes no letter at all.
        QTest::newRow("word runs past the puzzle's columns")
            << qint64(1) << qint64(8) << qint64(5) << 3;
        QTest::newRow("word starts outside the grid") << qint64(1) << qint64(26) << qint64(5) << 0;
    }
    void typingStaysInsideTheWordAndTheGrid()
    {
        QFETCH(qint64, word);
        QFETCH(qint64, startColumn);
        QFETCH(qint64, answerLength);
        QFETCH(int, stored);
        Globals::listx(1) = startColumn;
        m_view.playpick = word;
        m_view.answerlength = answerLength;
        m_view.letterlength = 0;
        m_view.currentletter = 0;
        type(ClueList::Across, u"abcdefghij"_s);
        QCOMPARE(m_view.letterlength, stored);
        QCOMPARE(m_view.currentletter, stored);
        int filled = 0;
        // Counting every non-empty cell in the scan catches a letter written anywhere outside the
        // word.
        for (qint64 column = 0; column <= 25; ++column) {
            for (qint64 row = 0; row <= 20; ++row)
                filled += Globals::pletter(column, row).isEmpty() ? 0 : 1;
        }
        QCOMPARE(filled, stored);
        for (int k = 0; k < stored; ++k)
            QVERIFY(!Globals::pletter(startColumn + k, 4).isEmpty());
        // Twelve presses are more than any row stored, which checks that letterlength stops at 0.
        for (int k = 0; k < 12; ++k)
            Solving::typeKey(m_view, ClueList::Across, kBackspace);
        QCOMPARE(m_view.letterlength, 0);
    }

    // Word 150 counts as placed because totalwords is 150. Backspace still empties its last cell,
    // (8, 2), and keeps the O at (7, 2).
    void backspaceInAWordPastTheHundredth()
    {
        Globals::list(150) = u"OX"_s;
        Globals::listx(150) = 7;
        Globals::listy(150) = 2;
        Globals::totalwords = 150;
        select(150, ClueList::Across);
        type(ClueList::Across, u"ox"_s);
        Solving::typeKey(m_view, ClueList::Across, kBackspace);
        QCOMPARE(Globals::pletter(7, 2), u"O"_s);
        QCOMPARE(Globals::pletter(8, 2), QString());
    }

    // Up targets selected - 1 and Down targets selected + 1, with none past either end. With no
    // row selected, Down goes to row 0 when the list has rows. None never moves the selection, and
    // value_or(-1) turns "no target" into -1.
    void arrowTarget_data()
    {
        QTest::addColumn<KeyAction>("action");
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("target"); // -1: the selection stays
        QTest::newRow("up") << KeyAction::SelectPrevious << qint64(2) << qint64(5) << qint64(1);
        QTest::newRow("up at the first row")
            << KeyAction::SelectPrevious << qint64(0) << qint64(5) << qint64(-1);
        QTest::newRow("up with no row")
            << KeyAction::SelectPrevious << qint64(-1) << qint64(5) << qint64(-1);
        QTest::newRow("down") << KeyAction::SelectNext << qint64(2) << qint64(5) << qint64(3);
        QTest::newRow("down at the last row")
            << KeyAction::SelectNext << qint64(4) << qint64(5) << qint64(-1);
        QTest::newRow("down with no row")
            << KeyAction::SelectNext << qint64(-1) << qint64(5) << qint64(0);
        QTest::newRow("down in an empty list")
            << KeyAction::SelectNext << qint64(-1) << qint64(0) << qint64(-1);
        QTest::newRow("not an arrow") << KeyAction::None << qint64(2) << qint64(5) << qint64(-1);
    }
    void arrowTarget()
    {
        QFETCH(KeyAction, action);
        QFETCH(qint64, selected);
        QFETCH(qint64, rows);
        QFETCH(qint64, target);
        QCOMPARE(Solving::arrowTarget(action, selected, rows).value_or(-1), target);
    }

    // When the text is non-empty its first character is the key; "xy" gives "x". Up, Down and Left
    // carry no text and become the one-character codes these rows list. Tab and Shift give an
    // empty string, so they never reach typeKey.
    void clueListKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s << u"a"_s;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << u"\b"_s << kBackspace;
        QTest::newRow("up") << int(Qt::Key_Up) << QString() << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << QString() << QString(QChar(31));
        QTest::newRow("left is swallowed") << int(Qt::Key_Left) << QString() << QString(QChar(28));
        QTest::newRow("forward delete") << int(Qt::Key_Delete) << u"\x7f"_s << QString(QChar(127));
        QTest::newRow("tab is not delivered") << int(Qt::Key_Tab) << u"\t"_s << QString();
        QTest::newRow("shift is not delivered") << int(Qt::Key_Shift) << QString() << QString();
        QTest::newRow("several characters") << int(Qt::Key_unknown) << u"xy"_s << u"x"_s;
    }
    void clueListKey()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(Solving::clueListKey(qtKey, text), key);
    }
};

// These tests use no widgets or event loop, so they run without an application object.
QTEST_APPLESS_MAIN(TestAnswerEntry)
#include "TestAnswerEntry.moc"
