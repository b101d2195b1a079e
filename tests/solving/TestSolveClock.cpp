/*
 * Tests the solve clock. clockText formats elapsed seconds as minutes and seconds. clockTick
 * returns a new window title, or nothing when the title stays the same. timerOn and timerOff
 * start, toggle and stop counting. The state lives in FakePlayerView's starttimer and ptime fields
 * and in Globals::gtime, which keeps the last time shown.
 */
#include "puzzle/Globals.h"
#include "solving/SolveClock.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSolveClock final : public QObject
{
    Q_OBJECT

private:
    FakePlayerView m_view;

    // Maps "no change" to a fixed string so every tick can be compared as text.
    QString tick() { return Solving::clockTick(m_view).value_or(u"(unchanged)"_s); }

private slots:
    void init()
    {
        Globals::initialise();
        m_view = FakePlayerView();
    }
    void cleanup() { Globals::initialise(); }

    // Minutes never roll over into hours: 3661 seconds gives 61:01. Seconds are padded to two
    // digits.
    void clockText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 s") << qint64(2) << u"0:02"_s;
        QTest::newRow("59 s") << qint64(59) << u"0:59"_s;
        QTest::newRow("60 s") << qint64(60) << u"1:00"_s;
        QTest::newRow("an hour has no hours") << qint64(3600) << u"60:00"_s;
        QTest::newRow("61 min 1 s") << qint64(3661) << u"61:01"_s;
        QTest::newRow("a long solve") << qint64(600000) << u"10000:00"_s;
    }
    void clockText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Solving::clockText(seconds), text);
    }

    // A fresh view is not counting. Its first tick still returns the Timer Off title and sets
    // gtime to "No Time Available".
    void neverStartedClockShowsNoTimeOnTick()
    {
        // Only a tick timer switched on ticks; an idle clock's first tick says so.
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - Timer Off"_s);
        QCOMPARE(Globals::gtime, u"No Time Available"_s);
    }

    void timerOnThreeTimes()
    {
        // timerOn sets ptime to 1, and each tick adds one before formatting, so the first tick
        // shows 2 as "0:02".
        Solving::timerOn(m_view); // counting, the press counts one second
        QVERIFY(m_view.starttimer);
        QCOMPARE(m_view.ptime, 1);
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - 0:02"_s);
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - 0:03"_s);
        QCOMPARE(Globals::gtime, u"0:03"_s);

        // A second call toggles the clock off: ptime returns to 0, and every tick reports Timer
        // Off and resets gtime.
        Solving::timerOn(m_view); // toggled off
        QVERIFY(!m_view.starttimer);
        QCOMPARE(m_view.ptime, 0);
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - Timer Off"_s);
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - Timer Off"_s);
        QCOMPARE(Globals::gtime, u"No Time Available"_s);

        Solving::timerOn(m_view); // counting again from the start
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - 0:02"_s);
    }

    // Starting from ptime 1, 58 ticks reach 59, shown as "0:59". While starttimer is false, a tick
    // changes nothing. timerOn then resumes from 59 rather than resetting, and the press counts
    // one second, giving 60. The next tick shows 61 as "1:01".
    void heldClockKeepsItsTimeAndResumes()
    {
        Solving::timerOn(m_view);
        for (int i = 0; i < 58; ++i)
            tick();
        QCOMPARE(Globals::gtime, u"0:59"_s);
        m_view.starttimer = false; // marking holds the clock
        QCOMPARE(tick(), u"(unchanged)"_s);
        QCOMPARE(Globals::gtime, u"0:59"_s);
        Solving::timerOn(m_view);
        QCOMPARE(m_view.ptime, 60);
        QCOMPARE(tick(), u"Crossword Quorlin V7 Player - 1:01"_s);
    }

    // timerOff stops the clock and resets ptime, but gtime keeps the last shown "0:02". Its
    // returned title ends with the current file name, or with nothing when there is none.
    void timerOffResetsAndKeepsTheLastText()
    {
        Globals::currentfile = u"Week12.qlptext"_s;
        Solving::timerOn(m_view);
        tick();
        QCOMPARE(Solving::timerOff(m_view), u"Crossword Quorlin Player V7 - Week12.qlptext"_s);
        QVERIFY(!m_view.starttimer);
        QCOMPARE(m_view.ptime, 0);
        QCOMPARE(Globals::gtime, u"0:02"_s);

        Globals::currentfile.clear(); // a built puzzle has no file name
        QCOMPARE(Solving::timerOff(m_view), u"Crossword Quorlin Player V7 - "_s);
    }
};

QTEST_APPLESS_MAIN(TestSolveClock)
#include "TestSolveClock.moc"
