/*
 * Tests the solving commands against the small puzzle loaded in init. peek asks for confirmation
 * through FakeDialogs, and on OK it stores the kind as Globals::hints, counts a peek and redraws.
 * revealSolution and endReveal start and end a reveal. setLetterCase, clearAll and clearWord
 * change pletter and the view. clueRowColour and clueRowText give the clue lists' row colours and
 * texts. Commands that change answers clear Globals::gsavecrossword, and the tests check which
 * commands leave it set.
 */
#include "SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "solving/ClearAnswers.h"
#include "solving/ClueRows.h"
#include "solving/LetterCase.h"
#include "solving/Peeks.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Solving::ClueList;

// Peeks, letter case, clearing answers and the clue lists' rows: what the menu, toolbar and
// list handlers run once their boxes are answered.
class TestSolvingCommands final : public QObject
{
    Q_OBJECT

private:
    FakePlayerView m_view;
    std::unique_ptr<FakeDialogs> m_dialogs;

    // Fills the whole array, columns 0 to 25 and rows 0 to 20, including column 0 and row 0, which
    // lie outside the grid. The tests then check that commands leave those cells alone.
    static void fillLetters(const QString &letter)
    {
        for (qint64 column = 0; column <= 25; ++column) {
            for (qint64 row = 0; row <= 20; ++row)
                Globals::pletter(column, row) = letter;
        }
    }

private slots:
    void init()
    {
        Globals::initialise();
        m_view = FakePlayerView();
        // Starting in upper case (1) lets letterCase see the switch to 0.
        m_view.plettercase = 1;
        m_dialogs = std::make_unique<FakeDialogs>();
        loadSmallPuzzle();
        // Set so each test can see whether a command clears it.
        Globals::gsavecrossword = true;
    }
    void cleanup()
    {
        m_dialogs.reset();
        Globals::initialise();
    }

    void peekWithoutAPuzzle()
    {
        // Re-initialising drops the loaded puzzle. peek then refuses with an error box and counts,
        // stores and redraws nothing.
        Globals::initialise();
        QVERIFY(!Solving::peek(m_view, Solving::PeekKind::Vowels));
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, u"Error Alert"_s);
        QCOMPARE(m_dialogs->shown()[0].informativeText, u"Load a puzzle or select NEW!"_s);
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(Globals::hints, 0);
        QCOMPARE(m_view.drawgridCalls, 0);
    }

    void peekConfirmation_data()
    {
        QTest::addColumn<Solving::PeekKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("first letter")
            << Solving::PeekKind::FirstLetter
            << u"The First Letter of the current word will appear briefly then be erased. "_s
            << u"Your overall score will be reduced by an additional 5%."_s;
        QTest::newRow("vowels")
            << Solving::PeekKind::Vowels
            << u"All the Vowels of all the words will appear briefly then be erased."_s
            << u"Your overall score will be reduced by 5% each peek."_s;
    }
    // Cancel changes nothing. After OK, hints holds the kind's numeric value and peeks becomes 1.
    void peekConfirmation()
    {
        QFETCH(Solving::PeekKind, kind);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        m_dialogs->answer(u"Cancel"_s);
        QVERIFY(!Solving::peek(m_view, kind));
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(Globals::hints, 0);
        QCOMPARE(m_view.drawgridCalls, 0);
        const MessageSpec &box = m_dialogs->shown().constLast();
        QCOMPARE(box.text, message);
        QCOMPARE(box.informativeText, explanation);
        QCOMPARE(box.buttons, QStringList({u"OK"_s, u"Cancel"_s}));
        QCOMPARE(box.modality, MessageSpec::Modality::Application);

        m_dialogs->answer(u"OK"_s);
        QVERIFY(Solving::peek(m_view, kind));
        QCOMPARE(Globals::hints, qint64(kind));
        QCOMPARE(Globals::peeks, 1);
        QCOMPARE(m_view.drawgridCalls, 1);
        QVERIFY(Globals::gsavecrossword); // a peek changes no answer
    }

    // Two answers are queued because each peek asks once; revealSolution is answered without one
    // here. Over the two peeks, the reveal and its end there are four redraws. endReveal clears
    // hints and showsolution but never lowers peeks.
    void secondPeekDuringARevealCountsAndReplaces()
    {
        m_dialogs->answer(u"OK"_s);
        m_dialogs->answer(u"OK"_s);
        Solving::peek(m_view, Solving::PeekKind::FirstLetter);
        Solving::peek(m_view, Solving::PeekKind::Vowels);
        QCOMPARE(Globals::peeks, 2);
        QCOMPARE(Globals::hints, 2);
        Solving::revealSolution(m_view);
        QCOMPARE(Globals::peeks, 3);
        QCOMPARE(m_view.showsolution, 1);
        // One end of the reveal ends all of it.
        Solving::endReveal(m_view);
        QCOMPARE(Globals::hints, 0);
        QCOMPARE(m_view.showsolution, 0);
        QCOMPARE(m_view.drawgridCalls, 4);
        QCOMPARE(Globals::peeks, 3);
    }

    // Each successful call redraws once and leaves gsavecrossword set. Digits are unchanged, and
    // cells in row 0 or column 0 are not touched. Without a puzzle the call returns false and
    // changes nothing, including plettercase.
    void letterCase()
    {
        Globals::pletter(3, 4) = u"h"_s;
        Globals::pletter(25, 20) = u"Q"_s;
        Globals::pletter(4, 4) = u"7"_s;
        Globals::pletter(0, 0) = u"z"_s; // outside the grid: left alone
        QVERIFY(Solving::setLetterCase(m_view, 0));
        QCOMPARE(m_view.plettercase, 0);
        QCOMPARE(Globals::pletter(25, 20), u"q"_s);
        QCOMPARE(Globals::pletter(4, 4), u"7"_s);
        QVERIFY(Solving::setLetterCase(m_view, 1));
        QCOMPARE(Globals::pletter(3, 4), u"H"_s);
        QCOMPARE(Globals::pletter(25, 20), u"Q"_s);
        QCOMPARE(Globals::pletter(5, 5), QString());
        QCOMPARE(Globals::pletter(0, 0), u"z"_s);
        QCOMPARE(m_view.drawgridCalls, 2);
        QVERIFY(Globals::gsavecrossword);

        Globals::initialise(); // no puzzle: nothing at all
        Globals::pletter(3, 4) = u"H"_s;
        QVERIFY(!Solving::setLetterCase(m_view, 0));
        QCOMPARE(m_view.plettercase, 1);
        QCOMPARE(Globals::pletter(3, 4), u"H"_s);
        QCOMPARE(m_view.drawgridCalls, 2);
    }

    // Only cells from column 1 and row 1 inward are emptied. In playwords, index 3 is cleared
    // while 0 and 4 keep their "W", so only the placed words' entries are reset. The letter
    // counters return to 0, the selection stays, and there is one redraw and one refresh.
    void clearAll()
    {
        fillLetters(u"X"_s);
        for (qint64 i = 0; i <= 100; ++i)
            m_view.playwords[i] = u"W"_s;
        m_view.playpick = 1;
        m_view.playdir = 2;
        m_view.letterlength = m_view.currentletter = 3;
        Solving::clearAll(m_view);
        QCOMPARE(Globals::pletter(1, 1), QString());
        QCOMPARE(Globals::pletter(25, 20), QString());
        QCOMPARE(Globals::pletter(0, 5), u"X"_s);
        QCOMPARE(Globals::pletter(5, 0), u"X"_s);
        QCOMPARE(m_view.playwords[0], u"W"_s);
        QCOMPARE(m_view.playwords[3], QString());
        QCOMPARE(m_view.playwords[4], u"W"_s); // only the placed words' entries
        QCOMPARE(m_view.letterlength, 0);
        QCOMPARE(m_view.currentletter, 0);
        QCOMPARE(m_view.playpick, 1); // the selection stays
        QCOMPARE(m_view.drawgridCalls, 1);
        QCOMPARE(m_view.refreshCalls, 1);
        QVERIFY(!Globals::gsavecrossword);
    }

    void clearAllOfMoreThanAHundredWordsFinishes()
    {
        // With 200 words, entry 100 is still cleared, and the call returns after a single refresh.
        Globals::totalwords = 200;
        m_view.playwords[100] = u"W"_s;
        Solving::clearAll(m_view);
        QCOMPARE(m_view.playwords[100], QString());
        QCOMPARE(m_view.refreshCalls, 1);
        QVERIFY(!Globals::gsavecrossword);
    }

    // Direction 2 is Across and 1 is Down. Word 1 runs Across row 4 from column 3 to 7, and word 3
    // runs Down column 5 from row 4 to 6. Each cell of the word is emptied, crossing cells
    // included. A word or direction of 0 clears no cell, yet still redraws, empties the playwords
    // entry and clears gsavecrossword.
    void clearWord_data()
    {
        QTest::addColumn<qint64>("word");
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<QList<QPoint>>("cleared");
        QTest::newRow("Across, with its crossing cells")
            << qint64(1) << qint64(2) << QList<QPoint>{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}};
        QTest::newRow("Down") << qint64(3) << qint64(1) << QList<QPoint>{{5, 4}, {5, 5}, {5, 6}};
        QTest::newRow("no word selected") << qint64(0) << qint64(2) << QList<QPoint>{};
        QTest::newRow("no direction") << qint64(1) << qint64(0) << QList<QPoint>{};
        QTest::newRow("word past the grid's edge")
            << qint64(2) << qint64(1) << QList<QPoint>{{3, 7}, {3, 8}};
    }
    void clearWord()
    {
        QFETCH(qint64, word);
        QFETCH(qint64, direction);
        QFETCH(QList<QPoint>, cleared);
        if (QByteArray(QTest::currentDataTag()) == "word past the grid's edge")
            Globals::listy(2) = 7; // HAT from row 7 of 8 runs out of the grid
        fillLetters(u"X"_s);
        m_view.playwords[word] = u"W"_s;
        m_view.playpick = word;
        m_view.playdir = direction;
        Solving::clearWord(m_view);
        // Empty cells are counted over the whole array, so any cell cleared beyond the expected
        // list fails the count.
        int empty = 0;
        for (qint64 column = 0; column <= 25; ++column) {
            for (qint64 row = 0; row <= 20; ++row)
                empty += Globals::pletter(column, row).isEmpty() ? 1 : 0;
        }
        QCOMPARE(empty, cleared.size());
        for (const QPoint &cell : cleared)
            QCOMPARE(Globals::pletter(cell.x(), cell.y()), QString());
        QCOMPARE(m_view.playwords[word], QString());
        QCOMPARE(m_view.drawgridCalls, 1);
        QVERIFY(!Globals::gsavecrossword);
    }

    // Word 150 is placed with totalwords 150, so clearWord must reach entries past index 100.
    void clearWordPastTheHundredth()
    {
        Globals::list(150) = u"OX"_s;
        Globals::listx(150) = 7;
        Globals::listy(150) = 2;
        Globals::totalwords = 150;
        Globals::pletter(7, 2) = u"O"_s;
        m_view.playpick = 150;
        m_view.playdir = 2;
        Solving::clearWord(m_view);
        QCOMPARE(Globals::pletter(7, 2), QString());
        QVERIFY(!Globals::gsavecrossword);
    }

    // Across alternates blue and white starting with blue, whatever the dark setting. Down starts
    // with white when light and uses two darker colours when dark. Only parity matters, so rows 6
    // and 7 match rows 0 and 1.
    void rowColours_data()
    {
        QTest::addColumn<ClueList>("list");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("row0");
        QTest::addColumn<QColor>("row1");
        const QColor blue(182, 211, 253);
        const QColor white(255, 255, 255);
        QTest::newRow("Across") << ClueList::Across << false << blue << white;
        QTest::newRow("Across, dark") << ClueList::Across << true << blue << white;
        QTest::newRow("Down") << ClueList::Down << false << white << blue;
        QTest::newRow("Down, dark")
            << ClueList::Down << true << QColor(80, 80, 80) << QColor(80, 115, 170);
    }
    void rowColours()
    {
        QFETCH(ClueList, list);
        QFETCH(bool, dark);
        QFETCH(QColor, row0);
        QFETCH(QColor, row1);
        QCOMPARE(Solving::clueRowColour(list, dark, 0), row0);
        QCOMPARE(Solving::clueRowColour(list, dark, 1), row1);
        QCOMPARE(Solving::clueRowColour(list, dark, 6), row0);
        QCOMPARE(Solving::clueRowColour(list, dark, 7), row1);
    }

    // A row index of -1 gives an empty text.
    void rowTextIsTheRowsOwnClue()
    {
        // Down rows name their words through the clue index, whatever the word order.
        QCOMPARE(Solving::clueRowText(ClueList::Down, 1), u"A great many"_s);
        QCOMPARE(Solving::clueRowText(ClueList::Down, 0), u"Worn on the head"_s);
        QCOMPARE(Solving::clueRowText(ClueList::Across, 0), u"A greeting"_s);
        QCOMPARE(Solving::clueRowText(ClueList::Across, -1), QString());
    }
};

QTEST_APPLESS_MAIN(TestSolvingCommands)
#include "TestSolvingCommands.moc"
