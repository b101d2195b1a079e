/*
 * Tests Globals::Searchwords2, which lays the current word across or down through a letter it
 * shares with a word already on the grid, records it in the placed-word lists, and otherwise
 * queues it in ulist. search sets currword and currentclue and then calls Searchwords2(0);
 * lastPlaced reads the x, y and direction of the newest placed entry, where direction 1 is down
 * and 2 is across. The tests cover which crossing wins, words that fit nowhere, blank words, an
 * empty grid, one retry pass over queued words, and a full queue. Each test starts on an empty
 * grid with fake dialogs and ends by reinitialising Globals.
 */
#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace PlacementFixture;

namespace {

struct Where
{
    qint64 x;
    qint64 y;
    qint64 direction;
    bool operator==(const Where &) const = default;
};

Where lastPlaced()
{
    // totalwords is the count of placed words and also the index of the newest one, since the
    // lists start at 1.
    const qint64 t = Globals::totalwords;
    return {Globals::listx(t), Globals::listy(t), Globals::listd(t)};
}

void search(const QString &word, const QString &clue = QString())
{
    Globals::currword = word;
    Globals::currentclue = clue;
    Globals::Searchwords2(0);
}

} // namespace

class TestCrossingSearch final : public QObject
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
        Globals::initialise();
    }

    void candidateOrder_data()
    {
        QTest::addColumn<QStringList>("placed"); // "word x y d|a", oldest first
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<qint64>("direction");
        QTest::newRow("across a down word")
            << QStringList({u"rain 5 3 d"_s}) << u"BIRD"_s << 4LL << 5LL << 2LL;
        QTest::newRow("down through an across word")
            << QStringList({u"rain 5 10 a"_s}) << u"BIRD"_s << 7LL << 9LL << 1LL;
        // Both rain and pig hold an I; pig's I, at (13, 10), is used, so BIRD starts down at (13,
        // 9).
        QTest::newRow("the newest placed word first")
            << QStringList({u"rain 5 3 d"_s, u"pig 12 10 a"_s}) << u"BIRD"_s << 13LL << 9LL << 1LL;
        // TOAD could cross dart at its T (10, 8), its A (10, 6) or its D (10, 5); T comes first in
        // TOAD, so TOAD starts across at (10, 8).
        QTest::newRow("the earliest letter of the word first")
            << QStringList({u"dart 10 5 d"_s}) << u"TOAD"_s << 10LL << 8LL << 2LL;
        // The é of café at (5, 6) matches É, so ÉTÉ starts across at that cell.
        QTest::newRow("accented letters match in any case")
            << QStringList({u"café 5 3 d"_s}) << u"ÉTÉ"_s << 5LL << 6LL << 2LL;
        // banana has an N at (7, 10) and another at (9, 10); NUT goes down from the first.
        QTest::newRow("the leftmost occurrence first")
            << QStringList({u"banana 5 10 a"_s}) << u"NUT"_s << 7LL << 10LL << 1LL;
    }
    void candidateOrder()
    {
        QFETCH(QStringList, placed);
        QFETCH(QString, word);
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(qint64, direction);
        for (const QString &entry : placed) {
            const QStringList f = entry.split(u' ');
            placeWord(f[0], f[1].toLongLong(), f[2].toLongLong(), f[3] == u"d"_s);
        }
        search(word, u"its clue"_s);
        QCOMPARE(Globals::totalwords, placed.size() + 1);
        QCOMPARE(lastPlaced(), (Where{x, y, direction}));
        // list holds the word in lower case, while the grid cells checked below keep the case it
        // was searched with, as ÉTÉ shows.
        QCOMPARE(Globals::list(Globals::totalwords), word.toLower());
        QCOMPARE(Globals::clist(Globals::totalwords), u"its clue"_s);
        const bool down = direction == 1;
        for (qint64 i = 0; i < word.size(); ++i) // the word's own case, over the placed letters
            QCOMPARE(Globals::letter(down ? x : x + i, down ? y + i : y), QString(word.at(i)));
        // A successful placement shows no dialog.
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void noSharedLetterMakesNoFitTest()
    {
        placeWord(u"rain"_s, 5, 3, true);
        // Seven is a marker: if check still holds it afterwards, the search never got as far as
        // setting it.
        Globals::check = 7;
        search(u"MOSS"_s);
        QCOMPARE(Globals::check, 7);
        QCOMPARE(Globals::totalwords, 1);
        // MOSS shares no letter with rain, so it is queued in ulist in lower case and totalwords
        // stays 1.
        QCOMPARE(Globals::ucnt, 1);
        QCOMPARE(Globals::ulist(1), u"moss"_s);
    }

    void startsOutsideTheGridMakeNoFitTest()
    {
        placeWord(u"rain"_s, 1, 3, true); // BIRD would start in column 0 or -1
        Globals::check = 7;
        // Neither start is tried, and BIRD is queued like a word with no shared letter.
        search(u"BIRD"_s);
        QCOMPARE(Globals::check, 7);
        QCOMPARE(Globals::ulist(1), u"bird"_s);
    }

    void blankWordIsDropped()
    {
        placeWord(u"rain"_s, 5, 3, true);
        // A word of blanks and an empty word are neither placed nor queued.
        search(u"   "_s);
        search(QString());
        QCOMPARE(Globals::ucnt, 0);
        QCOMPARE(Globals::totalwords, 1);
    }

    void nothingToCrossIsReportedPerWord()
    {
        // With no word on the grid there is nothing to cross: each call shows its own error box,
        // and neither word is queued.
        search(u"CAT"_s);
        search(u"DOG"_s);
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::ucnt, 0);
        QCOMPARE(m_dialogs.shown().size(), 2);
        QCOMPARE(m_dialogs.shown()[1].text, u"Puzzle Error"_s);
        QCOMPARE(m_dialogs.shown()[1].informativeText,
                 u"There has been a problem trying to place the words in the puzzle. Try "
                 "clicking the REGENERATE button.(4)"_s);
    }

    // The unplaced cat, tod and emu get one more pass after TAB is placed: cat now fits and
    // leaves the list; tod, moved into its place, waits for the next pass.
    void retryMakesOnePass()
    {
        setWordList({u"BIN"_s, u"CAT"_s, u"TOD"_s, u"EMU"_s, u"TAB"_s});
        // CAT is the list's second word, so its clue is set at index 2.
        Globals::clues(2) = u"feline"_s;
        placeWord(u"bin"_s, 10, 5, true);
        // Queues three words directly, with ucnt counting them.
        for (const QString &word : {u"cat"_s, u"tod"_s, u"emu"_s})
            Globals::ulist(++Globals::ucnt) = word;
        search(u"TAB"_s, u"clue of TAB"_s);
        // TAB crosses bin's B at (10, 5) and starts across at (8, 5); CAT then goes down from (8,
        // 3) through TAB's T at (8, 5).
        QCOMPARE(Globals::totalwords, 3);
        QCOMPARE(Globals::list(2), u"tab"_s);
        QCOMPARE(Globals::list(3), u"cat"_s);
        QCOMPARE(lastPlaced(), (Where{8, 3, 1}));
        QCOMPARE(Globals::clist(3), u"feline"_s); // the word list's clue for CAT
        QCOMPARE(Globals::letter(8, 3), u"c"_s);  // retried words come in lower case
        // The shared cell now holds CAT's lower-case t in place of the T that TAB was searched
        // with.
        QCOMPARE(Globals::letter(8, 5), u"t"_s);
        QCOMPARE(Globals::ucnt, 2);
        QCOMPARE(Globals::ulist(1), u"tod"_s);
        QCOMPARE(Globals::ulist(2), u"emu"_s);
        // Slot 3 is emptied as the remaining entries move up.
        QCOMPARE(Globals::ulist(3), QString());
    }

    void failureInsideIsReported()
    {
        placeWord(u"rain"_s, 5, 3, true);
        Globals::ucnt = 200;
        // Fills ulist to 200 entries, so QQQ, which crosses nothing, finds no room; ucnt stays 200
        // and one error box ending in (4) is shown instead.
        for (qint64 i = 1; i <= 200; ++i)
            Globals::ulist(i) = u"zzz"_s;
        search(u"QQQ"_s); // no crossing; the list is full
        QCOMPARE(Globals::ucnt, 200);
        QCOMPARE(m_dialogs.shown().size(), 1);
        QVERIFY(m_dialogs.shown()[0].informativeText.endsWith(u"(4)"_s));
    }
};

QTEST_APPLESS_MAIN(TestCrossingSearch)
#include "TestCrossingSearch.moc"
