#include "SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "solving/Marking.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Marking on hand-made puzzles: which words count, which letters go, and the score's arithmetic.
// The small puzzle: 1 Across HELLO from (3, 4), 2 Down HAT from (3, 4), 3 Down LOT from (5, 4).
class TestMarking final : public QObject
{
    Q_OBJECT

private:
    FakePlayerView m_view;

    // Types into the cells of HELLO, then of HAT below its H and of LOT below its L; a blank
    // leaves a cell empty.
    static void type(const QString &hello, const QString &hat = u"AT"_s,
                     const QString &lot = u"OT"_s)
    {
        const auto put = [](qint64 column, qint64 row, QChar letter) {
            Globals::pletter(column, row) = letter == u' ' ? QString() : QString(letter);
        };
        for (qint64 k = 0; k < hello.size(); ++k)
            put(3 + k, 4, hello.at(k));
        for (qint64 k = 0; k < hat.size(); ++k)
            put(3, 5 + k, hat.at(k));
        for (qint64 k = 0; k < lot.size(); ++k)
            put(5, 5 + k, lot.at(k));
    }

private slots:
    void init()
    {
        Globals::initialise();
        m_view = FakePlayerView();
        loadSmallPuzzle();
    }
    void cleanup() { Globals::initialise(); }

    void startCellEmptyCountsWrongAndKeepsTheLetters()
    {
        type(u" ELLO"_s);
        const Solving::Score score = Solving::mark(m_view);
        QCOMPARE(score.correct, 1); // LOT only: HAT shares the empty start cell
        QCOMPARE(score.icnt, 2);
        QCOMPARE(score.reviewclues, QStringList({QString(), u"A greeting (5)"_s,
                                                 u"Worn on the head (3)"_s, QString()}));
        QCOMPARE(m_view.playwords[1], QString());
        QCOMPARE(m_view.playwords[2], QString());
        QCOMPARE(m_view.playwords[3], u"LOT"_s);
        for (qint64 column = 4; column <= 7; ++column)
            QVERIFY(!Globals::pletter(column, 4).isEmpty());
    }

    void gapCountsWrongAndOnlyWrongLettersGo()
    {
        type(u"HE LX"_s, u"AT"_s, u"OT"_s);
        const Solving::Score score = Solving::mark(m_view);
        QCOMPARE(m_view.playwords[1], u"HELX"_s); // as typed, before the wrong letter went
        QCOMPARE(m_view.playwords[3], QString()); // LOT's start cell is HELLO's gap
        QCOMPARE(score.correct, 1);
        QCOMPARE(score.incorrect, 2);
        QCOMPARE(Globals::pletter(3, 4), u"H"_s);
        QCOMPARE(Globals::pletter(4, 4), u"E"_s);
        QCOMPARE(Globals::pletter(6, 4), u"L"_s);
        QCOMPARE(Globals::pletter(7, 4), QString());
    }

    void wrongSharedCellFailsBothWordsAndGoesOnce()
    {
        type(u"HEQLO"_s);
        const Solving::Score score = Solving::mark(m_view);
        QCOMPARE(score.correct, 1);
        QCOMPARE(score.icnt, 2);
        QCOMPARE(score.reviewclues.mid(1, 2),
                 QStringList({u"A greeting (5)"_s, u"A great many (3)"_s}));
        QCOMPARE(m_view.playwords[1], u"HEQLO"_s);
        QCOMPARE(m_view.playwords[3], u"QOT"_s);
        QCOMPARE(Globals::pletter(5, 4), QString());
        QCOMPARE(Globals::pletter(5, 5), u"O"_s);
    }

    void otherCaseCountsRightAndStays()
    {
        type(u"hello"_s, u"at"_s, u"oT"_s);
        const Solving::Score score = Solving::mark(m_view);
        QCOMPARE(score.correct, 3);
        QCOMPARE(score.incorrect, 0);
        QCOMPARE(score.icnt, 0);
        QCOMPARE(score.reviewclues, QStringList(4));
        QCOMPARE(score.percent, 100);
        QCOMPARE(score.adjust, 100);
        QCOMPARE(Globals::pletter(3, 4), u"h"_s);
        QCOMPARE(Globals::pletter(5, 5), u"o"_s);
    }

    // Marking stops the clock but keeps its time, saves nothing, keeps the peeks, draws nothing;
    // the marked puzzle's word count, file name, time, title and instructions stay with the score.
    void markingLeavesTheRestAlone()
    {
        type(u"HELLX"_s);
        m_view.starttimer = true;
        m_view.ptime = 65;
        Globals::gtime = u"1:05"_s;
        Globals::peeks = 2;
        Globals::currentfile = u"/puzzles/Small.qlptext"_s;
        Globals::Puzzletitle = u"Small"_s;
        Globals::instructions = u"Fill it in."_s;
        for (const bool saved : {true, false}) {
            Globals::gsavecrossword = saved;
            const Solving::Score score = Solving::mark(m_view);
            QVERIFY(!m_view.starttimer);
            QCOMPARE(m_view.ptime, 65);
            QCOMPARE(Globals::gtime, u"1:05"_s);
            QCOMPARE(Globals::peeks, 2);
            QCOMPARE(Globals::gsavecrossword, saved);
            QCOMPARE(m_view.drawgridCalls, 0);
            QCOMPARE(score.peeks, 2);
            QCOMPARE(score.totalwords, 3);
            QCOMPARE(score.currentfile, u"/puzzles/Small.qlptext"_s);
            QCOMPARE(score.gtime, u"1:05"_s);
            QCOMPARE(score.title, u"Small"_s);
            QCOMPARE(score.instructions, u"Fill it in."_s);
        }
    }

    void markingAgainGivesTheSameCount()
    {
        type(u"HXLLO"_s, u"AT"_s, u" T"_s);
        const qint64 first = Solving::mark(m_view).correct;
        QCOMPARE(first, 1);
        QCOMPARE(Solving::mark(m_view).correct, first);
    }

    // Every entry of the player's words is rebuilt; cells outside the cell array count as empty.
    void checkPplaywordsRebuildsEveryEntry()
    {
        m_view.playwords[50] = u"OLD"_s;
        m_view.playwords[0] = u"kept"_s;
        Globals::list(4) = u"ABCDE"_s;
        Globals::listd(4) = 2;
        Globals::listx(4) = 23;
        Globals::listy(4) = 1;
        for (qint64 column = 23; column <= 25; ++column)
            Globals::pletter(column, 1) = u"Z"_s;
        Globals::list(5) = u"AB"_s;
        Globals::listd(5) = 3; // neither Down nor Across
        Globals::listx(5) = 23;
        Globals::listy(5) = 1;
        Solving::checkPplaywords(m_view);
        QCOMPARE(m_view.playwords[4], u"ZZZ"_s);
        QCOMPARE(m_view.playwords[5], QString());
        QCOMPARE(m_view.playwords[50], QString());
        QCOMPARE(m_view.playwords[0], u"kept"_s);
    }

    // Through the clue index: appended to what the entries hold, no start-cell rule.
    void fillPlaywordsAppendsThroughTheClueIndex()
    {
        type(u" ELLO"_s, u"A "_s, u"OT"_s);
        m_view.playwords[1] = u">"_s;
        Globals::dc = 3;
        Globals::dcl(3) = 150; // past the player's words: skipped
        Globals::list(150) = u"X"_s;
        Solving::fillPlaywords(m_view);
        QCOMPARE(m_view.playwords[1], u">ELLO"_s);
        QCOMPARE(m_view.playwords[2], u"A"_s);
        QCOMPARE(m_view.playwords[3], u"LOT"_s);
    }

    void scores_data()
    {
        QTest::addColumn<qint64>("correct");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("peeks");
        QTest::addColumn<qint64>("percent");
        QTest::addColumn<qint64>("adjust");
        // Whole numbers throughout: each of these is exact, where a quotient taken first in
        // double precision falls just short and truncates one lower.
        QTest::newRow("29 of 50") << 29LL << 50LL << 0LL << 58LL << 58LL;
        QTest::newRow("29 of 100") << 29LL << 100LL << 0LL << 29LL << 29LL;
        QTest::newRow("57 of 100") << 57LL << 100LL << 0LL << 57LL << 57LL;
        QTest::newRow("58 of 100") << 58LL << 100LL << 0LL << 58LL << 58LL;
        QTest::newRow("87 of 150") << 87LL << 150LL << 0LL << 58LL << 58LL;
        QTest::newRow("58 of 200") << 58LL << 200LL << 0LL << 29LL << 29LL;
        QTest::newRow("114 of 200") << 114LL << 200LL << 0LL << 57LL << 57LL;
        QTest::newRow("116 of 200") << 116LL << 200LL << 0LL << 58LL << 58LL;
        // Anything else that is not whole is truncated.
        QTest::newRow("1 of 3") << 1LL << 3LL << 0LL << 33LL << 33LL;
        QTest::newRow("2 of 3") << 2LL << 3LL << 0LL << 66LL << 66LL;
        QTest::newRow("none right") << 0LL << 7LL << 0LL << 0LL << 0LL;
        QTest::newRow("no words") << 0LL << 0LL << 0LL << 0LL << 0LL;
        // Each peek takes 5 per cent of the percentage.
        QTest::newRow("all right") << 10LL << 10LL << 0LL << 100LL << 100LL;
        QTest::newRow("80, 1 peek") << 8LL << 10LL << 1LL << 80LL << 76LL;
        QTest::newRow("70, 1 peek") << 7LL << 10LL << 1LL << 70LL << 66LL;
        QTest::newRow("57, 3 peeks") << 57LL << 100LL << 3LL << 57LL << 48LL;
        QTest::newRow("20 peeks") << 10LL << 10LL << 20LL << 100LL << 0LL;
        QTest::newRow("25 peeks") << 10LL << 10LL << 25LL << 100LL << 0LL;
        QTest::newRow("many peeks") << 10LL << 10LL << (1LL << 62) << 100LL << 0LL;
    }
    void scores()
    {
        QFETCH(qint64, correct);
        QFETCH(qint64, total);
        QFETCH(qint64, peeks);
        QFETCH(qint64, percent);
        QFETCH(qint64, adjust);
        QCOMPARE(Solving::percentage(correct, total), percent);
        QCOMPARE(Solving::adjustedScore(percent, peeks), adjust);
    }

    // A big puzzle is marked whole: the player's words end at 100, the rest come from the grid.
    void wordsPastTheHundredthAreMarkedFromTheGrid()
    {
        Globals::initialise();
        Globals::xzone = 25;
        Globals::yzone = 20;
        const qint64 total = 150;
        for (qint64 word = 1; word <= total; ++word) {
            const qint64 column = 1 + (word - 1) % 25;
            const qint64 row = 1 + (word - 1) / 25;
            const QString answer(QChar(char16_t(u'A' + word % 26)));
            Globals::list(word) = answer;
            Globals::listd(word) = 2;
            Globals::listx(word) = column;
            Globals::listy(word) = row;
            Globals::clist(word) = u"Clue %1"_s.arg(word);
            Globals::letter(column, row) = answer;
            Globals::pletter(column, row) = answer;
        }
        Globals::totalwords = total;
        Globals::pletter(1 + 119 % 25, 1 + 119 / 25) = u"?"_s; // word 120 wrong
        Globals::pletter(1 + 139 % 25, 1 + 139 / 25).clear();  // word 140 empty
        Globals::pletter(1 + 9 % 25, 1 + 9 / 25) = u"?"_s;     // word 10 wrong
        const Solving::Score score = Solving::mark(m_view);
        QCOMPARE(score.correct, 147);
        QCOMPARE(score.incorrect, 3);
        QCOMPARE(score.icnt, 3);
        QCOMPARE(score.reviewclues.size(), total + 1);
        QCOMPARE(score.reviewclues.mid(1, 3),
                 QStringList({u"Clue 10 (1)"_s, u"Clue 120 (1)"_s, u"Clue 140 (1)"_s}));
        QCOMPARE(score.percent, 98);
        QCOMPARE(m_view.playwords[100], Globals::list(100));
        QCOMPARE(Globals::pletter(1 + 119 % 25, 1 + 119 / 25), QString());
    }
};

QTEST_APPLESS_MAIN(TestMarking)
#include "TestMarking.moc"
