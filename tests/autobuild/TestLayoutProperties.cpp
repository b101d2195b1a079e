/*
 * Builds many random word lists with Globals::resetwords2 and hands each result to LayoutChecker,
 * whose list of problems must come back empty. The word lists come from a seeded generator, so a
 * failing seed named in the message can be replayed. One run uses the plain grid with a fixed
 * random source. Another uses a diamond shape with a seeded source and also checks that every
 * letter sits on a shape cell, along with how many message boxes appear. A third test breaks a
 * sound layout in eight ways to show that the checker reports each one.
 */
#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"
#include "support/LayoutChecker.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace PlacementFixture;

namespace {

// Letters weighted roughly as in English words, so that words share letters as real ones do.
const QString kLetters = u"EEEEEEAAAARRRIIIOOOTTTNNNSSSLLCCUUDDPMHGBFYWKVXZJQ"_s;

// Draws the length from shortest to longest inclusive, which is why the upper limit is longest +
// 1, then draws each letter from kLetters, so that common letters come up more often.
QString randomWord(QRandomGenerator &random, int shortest, int longest)
{
    const int length = random.bounded(shortest, longest + 1);
    QString word;
    for (int i = 0; i < length; ++i)
        word.append(kLetters.at(random.bounded(int(kLetters.size()))));
    return word;
}

// Longest first, as creation hands them over; now and then a word too long for the grid, a
// repeated word or a blank one.
QStringList randomWordList(quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList words;
    // The list holds between 1 and 99 words.
    const int count = random.bounded(1, 100);
    for (int i = 0; i < count; ++i) {
        // Kinds 0, 1 and 2 each have a 1 in 50 chance; when kind 1 comes up before any word
        // exists, a plain random word is drawn instead.
        const int kind = random.bounded(50);
        if (kind == 0)
            words.append(randomWord(random, 21, 24));
        else if (kind == 1 && !words.isEmpty())
            words.append(words.at(random.bounded(int(words.size()))));
        else if (kind == 2)
            words.append(u"  "_s);
        else
            words.append(randomWord(random, 2, 12));
    }
    // The sort is stable, so words of equal length keep the order they were drawn in.
    std::stable_sort(words.begin(), words.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return words;
}

// A diamond of shape cells (code 2) around the grid's centre; the rest filler (code 1).
void diamondShape(qint64 radius)
{
    Globals::applyshape = 1;
    Globals::worksheet = 1;
    // Cells within Manhattan distance radius of column 13, row 10 become shape; with radius 4,
    // column 13 is shape from row 6 to row 14.
    for (qint64 c = 1; c <= Globals::xzone; ++c) {
        for (qint64 r = 1; r <= Globals::yzone; ++r)
            Globals::grid(c, r) = std::abs(c - 13) + std::abs(r - 10) <= radius ? 2 : 1;
    }
}

} // namespace

class TestLayoutProperties final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;
    FakePlayerView m_view;

    // Puts the seed in the failure message so that the failing case can be rerun.
    QString describe(quint32 seed, const QStringList &problems)
    {
        return u"seed %1: %2"_s.arg(seed).arg(problems.join(u"; "_s));
    }

private slots:
    void init()
    {
        emptyGrid();
        PlayerView::accessor = [this]() -> PlayerView & { return m_view; };
        Dialogs::install(&m_dialogs);
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.clear();
        PlayerView::accessor = nullptr;
        Globals::initialise();
    }

    void everyLayoutIsSound()
    {
        for (quint32 seed = 1; seed <= 400; ++seed) {
            emptyGrid();
            setWordList(randomWordList(seed));
            // A constant 0.5 makes every random draw in the build the same, so the layout depends
            // on the word list alone.
            Globals::resetwords2([] { return 0.5; });
            const QStringList problems = LayoutChecker::problems(LayoutChecker::Source::Build);
            QVERIFY2(problems.isEmpty(), qPrintable(describe(seed, problems)));
            // One box, and only when no word fits down the centre column.
            bool anyFits = false;
            // A word counts as fitting when it is no longer than yzone, the grid's row count; a
            // blank of two spaces passes this test.
            for (qint64 i = 1; i <= Globals::wcnt; ++i)
                anyFits = anyFits || Globals::words(i).size() <= Globals::yzone;
            QCOMPARE(Globals::totalwords >= 1, anyFits);
            QCOMPARE(m_dialogs.shown().size(), anyFits ? 0 : 1);
            m_dialogs.clear();
        }
    }

    void everyShapedLayoutIsSoundAndInsideTheShape()
    {
        for (quint32 seed = 1; seed <= 200; ++seed) {
            emptyGrid();
            // The radius runs from 4 to 11 as the seed cycles modulo 8.
            diamondShape(4 + seed % 8);
            setWordList(randomWordList(seed));
            // A separate generator with the same seed feeds the build, so each seed gives one
            // repeatable layout.
            QRandomGenerator random(seed);
            Globals::resetwords2([&random] { return random.generateDouble(); });
            const QStringList problems = LayoutChecker::problems(LayoutChecker::Source::Build);
            QVERIFY2(problems.isEmpty(), qPrintable(describe(seed, problems)));
            for (qint64 t = 1; t <= Globals::totalwords; ++t) {
                // Walks each placed word cell by cell from its start, down the rows when listd is
                // 1 and across the columns otherwise; every cell must have shape code 2.
                for (qint64 i = 0; i < Globals::list(t).size(); ++i) {
                    const bool down = Globals::listd(t) == 1;
                    QCOMPARE(Globals::grid(Globals::listx(t) + (down ? 0 : i),
                                           Globals::listy(t) + (down ? i : 0)),
                             2);
                }
            }
            // A build shows at most one box: the one saying that no word fits the diamond.
            QCOMPARE(m_dialogs.shown().size(), Globals::totalwords == 0 ? 1 : 0);
            m_dialogs.clear();
        }
    }

    // The checker must see what it is there for; each row breaks a sound layout one way.
    void checkerSeesBrokenLayouts_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("a letter changed") << 0;
        QTest::newRow("a stray letter beside a word") << 1;
        QTest::newRow("a word that crosses nothing") << 2;
        QTest::newRow("a word missing from every list") << 3;
        QTest::newRow("the first word moved") << 4;
        QTest::newRow("a word off the grid") << 5;
        QTest::newRow("two words along one line") << 6;
        QTest::newRow("a word with a place passed over") << 7;
    }
    void checkerSeesBrokenLayouts()
    {
        QFETCH(int, fault);
        // ZZZ shares no letter with GIRAFFE or BIRD, so it can cross neither of them.
        setWordList({u"GIRAFFE"_s, u"BIRD"_s, u"ZZZ"_s});
        Globals::resetwords2([] { return 0.5; });
        QCOMPARE(LayoutChecker::problems(LayoutChecker::Source::Build), QStringList());
        switch (fault) {
        case 0:
            // Cell 13,9 lies inside GIRAFFE, which case 4 shows runs down column 13 from row 7.
            Globals::letter(13, 9) = u"Q"_s;
            break;
        case 1:
            Globals::letter(14, 7) = u"X"_s;
            break;
        case 2:
            // Setting words(3) to QQ and ucnt to 0 keeps the records in line with the grid, so the
            // missing crossing is the only thing wrong.
            placeWord(u"QQ"_s, 1, 1, false);
            Globals::words(3) = u"QQ"_s;
            Globals::ucnt = 0;
            break;
        case 3:
            Globals::ucnt = 0;
            break;
        case 4:
            // Shifts GIRAFFE one row down: column 13 is rewritten so rows 8 to 14 spell it and row
            // 7 is empty, and the new start is recorded, so only the first word's place is wrong.
            Globals::listy(1) = 8;
            for (qint64 r = 7; r <= 14; ++r)
                Globals::letter(13, r) = r == 7 ? QString() : QString(u"GIRAFFE"_s.at(r - 8));
            break;
        case 5:
            Globals::listx(2) = 24;
            break;
        case 6:
            // EX starts on row 14, just below GIRAFFE's last letter E on row 13, so the two words
            // run on along one line.
            placeWord(u"EX"_s, 13, 14, true);
            Globals::words(3) = u"EX"_s;
            Globals::ucnt = 0;
            break;
        case 7:
            // CAT is put first in the word list and recorded as the second unused word, even
            // though the build ran without it.
            setWordList({u"CAT"_s, u"GIRAFFE"_s, u"BIRD"_s, u"ZZZ"_s});
            Globals::ulist(2) = u"cat"_s;
            Globals::ucnt = 2;
            break;
        }
        QVERIFY(!LayoutChecker::problems(LayoutChecker::Source::Build).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLayoutProperties)
#include "TestLayoutProperties.moc"
