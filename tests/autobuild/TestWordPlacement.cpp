#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "autobuild/BuildCursor.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace PlacementFixture;

namespace {

const QString kRegenerate =
    u"There has been a problem trying to place the words in the puzzle. Try clicking the "
    "REGENERATE button.(%1)"_s;

QString letters(qint64 n)
{
    QString word;
    for (qint64 i = 0; i < n; ++i)
        word.append(QChar(char16_t(u'A' + i % 26)));
    return word;
}

} // namespace

// The driver, the first word's placing and the clearing.
class TestWordPlacement final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;
    FakePlayerView m_view;

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const MessageSpec &box : m_dialogs.shown())
            texts.append(box.text + u" / "_s + box.informativeText);
        return texts;
    }

private slots:
    void init()
    {
        emptyGrid();
        m_view = FakePlayerView();
        PlayerView::accessor = [this]() -> PlayerView & { return m_view; };
        Dialogs::install(&m_dialogs);
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.clear();
        PlayerView::accessor = nullptr;
        AutoBuild::arrowCursor();
        Globals::initialise();
    }

    void emptyWordListClearsEverything()
    {
        placeWord(u"OLD"_s, 3, 3, true, u"old clue"_s);
        Globals::ulist(1) = u"gone"_s;
        Globals::ucnt = 1;
        Globals::grid(4, 4) = 2;
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::ucnt, 0);
        QCOMPARE(Globals::letter(3, 3), QString());
        QCOMPARE(Globals::list(1), QString());
        QCOMPARE(Globals::clist(1), QString());
        QCOMPARE(Globals::ulist(1), QString());
        QCOMPARE(Globals::grid(4, 4), 0);
        QCOMPARE(m_view.refreshCalls, 1);
        QVERIFY(!AutoBuild::waitCursorShown());
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void firstWordStart_data()
    {
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y"); // 0: not placed
        QTest::newRow("7 letters") << 25LL << 7LL << 13LL << 7LL;
        QTest::newRow("20 letters fill the column") << 25LL << 20LL << 13LL << 1LL;
        QTest::newRow("21 letters do not fit") << 25LL << 21LL << 13LL << 0LL;
        QTest::newRow("9 letters") << 25LL << 9LL << 13LL << 6LL;
        QTest::newRow("5 letters") << 25LL << 5LL << 13LL << 8LL;
        QTest::newRow("4 letters") << 25LL << 4LL << 13LL << 9LL;
        QTest::newRow("24 columns") << 24LL << 5LL << 12LL << 8LL;
        QTest::newRow("1 column") << 1LL << 5LL << 1LL << 8LL;
    }
    void firstWordStart()
    {
        QFETCH(qint64, columns);
        QFETCH(qint64, length);
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        Globals::xzone = columns;
        setWordList({letters(length)});
        Globals::resetwords2(ScriptedRandom());
        QVERIFY(m_dialogs.shown().isEmpty());
        if (y == 0) {
            QCOMPARE(Globals::totalwords, 0);
            return;
        }
        QCOMPARE(Globals::totalwords, 1);
        QCOMPARE(Globals::listd(1), 1);
        QCOMPARE(Globals::listx(1), x);
        QCOMPARE(Globals::listy(1), y);
    }

    void firstWordIsWrittenAndListed()
    {
        setWordList({u"GIRAFFE"_s});
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::totalwords, 1);
        QCOMPARE(Globals::list(1), u"giraffe"_s);
        QCOMPARE(Globals::clist(1), u"clue of GIRAFFE"_s);
        QString column;
        for (qint64 r = 7; r <= 13; ++r)
            column += Globals::letter(13, r);
        QCOMPARE(column, u"GIRAFFE"_s);
        QCOMPARE(Globals::letter(13, 6), QString());
        QCOMPARE(Globals::letter(13, 14), QString());
    }

    void laterWordsLongerThanTheGridAreSkipped()
    {
        // The 21-letter word is neither placed nor listed; the 20-letter one is searched.
        const QString twenty = u"ABCDEFGHIJKLMNOPQRSG"_s;
        setWordList({u"GIRAFFE"_s, letters(21), twenty, u"ZZZ"_s});
        Globals::resetwords2(ScriptedRandom());
        QVERIFY(m_dialogs.shown().isEmpty());
        QCOMPARE(Globals::totalwords, 2);
        QCOMPARE(Globals::list(2), twenty.toLower());
        QCOMPARE(Globals::ucnt, 1);
        QCOMPARE(Globals::ulist(1), u"zzz"_s);
    }

    void unplacedFirstWordFailsEveryLaterWord()
    {
        setWordList({letters(21), u"CAT"_s, u"DOG"_s});
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::ucnt, 0);
        QCOMPARE(shownTexts(), QStringList({u"Puzzle Error / "_s + kRegenerate.arg(4),
                                            u"Puzzle Error / "_s + kRegenerate.arg(4)}));
        QCOMPARE(m_view.refreshCalls, 1);
    }

    void cellCodesSurviveOnlyForWorksheet_data()
    {
        QTest::addColumn<qint64>("worksheet");
        QTest::addColumn<qint64>("code");
        QTest::newRow("worksheet 1 keeps them") << 1LL << 2LL;
        QTest::newRow("worksheet 0 clears them") << 0LL << 0LL;
        QTest::newRow("worksheet 5 clears them") << 5LL << 0LL;
    }
    void cellCodesSurviveOnlyForWorksheet()
    {
        QFETCH(qint64, worksheet);
        QFETCH(qint64, code);
        Globals::worksheet = worksheet;
        Globals::grid(0, 0) = 2;
        Globals::grid(25, 20) = 2;
        setWordList({u"CAT"_s});
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::grid(0, 0), code);
        QCOMPARE(Globals::grid(25, 20), code);
    }

    void trywordRefusals()
    {
        Globals::currword = u"CAT"_s;
        Globals::pdir = 1;
        Globals::Tryword(5, 19); // leaves the grid: silent
        QCOMPARE(Globals::check, 0);
        QVERIFY(m_dialogs.shown().isEmpty());
        putLetters({u"5,4=X"_s});
        Globals::Tryword(5, 5); // the fit test refuses: said so
        QCOMPARE(Globals::check, 0);
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(shownTexts(), QStringList({u"Word Entry Error / The Word will not fit in the "
                                            "chosen location! Try again."_s}));
        QCOMPARE(m_dialogs.shown()[0].buttons, QStringList({u"OK"_s}));
    }

    void trywordOnShapedGridNeedsShapeCells()
    {
        Globals::applyshape = 1;
        for (qint64 c = 1; c <= 25; ++c)
            Globals::grid(c, 3) = 2;
        Globals::currword = u"CAT"_s;
        Globals::pdir = 2;
        Globals::Tryword(24, 3); // the third cell lies past the shape and the grid
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(shownTexts(), QStringList({u"Puzzle Error / "_s + kRegenerate.arg(6)}));
        m_dialogs.clear();
        Globals::Tryword(23, 3);
        QCOMPARE(Globals::check, 1);
        QCOMPARE(Globals::listx(1), 23);
    }

    void driverFailureEndsTheRun()
    {
        // A word list past the model's bounds: the words so far stay, the canvas is not refreshed.
        QStringList words;
        for (int i = 0; i < 200; ++i)
            words.append(u"ZZ"_s);
        setWordList(words);
        Globals::words(1) = u"CAT"_s;
        Globals::wcnt = 201;
        AutoBuild::waitCursor();
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::totalwords, 1);
        QCOMPARE(Globals::ucnt, 199);
        QCOMPARE(shownTexts(), QStringList({u"Puzzle Error / "_s + kRegenerate.arg(2)}));
        QCOMPARE(m_view.refreshCalls, 0);
        QVERIFY(!AutoBuild::waitCursorShown());
    }

    void shapedFirstWordFollowsTheDraws()
    {
        Globals::applyshape = 1;
        Globals::worksheet = 1;
        for (qint64 r = 3; r <= 10; ++r)
            Globals::grid(4, r) = 2;
        setWordList({u"CAT"_s});
        // Down; a start at (0, 0) outside the shape; then (4, 3).
        ScriptedRandom random{{0.1, 0.0, 0.0, 4.2 / 25, 3.2 / 17}};
        Globals::resetwords2(std::ref(random));
        QCOMPARE(random.draws, 5);
        QCOMPARE(Globals::totalwords, 1);
        QCOMPARE(Globals::listd(1), 1);
        QCOMPARE(Globals::listx(1), 4);
        QCOMPARE(Globals::listy(1), 3);
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void shapedFirstWordDrawIsBounded_data()
    {
        QTest::addColumn<qint64>("worksheet");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("placed");
        QTest::newRow("codes cleared: no start at all") << 0LL << 5LL << false;
        QTest::newRow("as long as the grid is high") << 1LL << 20LL << true;
        QTest::newRow("one more than the grid is high") << 1LL << 21LL << true;
        QTest::newRow("longer than the grid is wide") << 1LL << 26LL << false;
    }
    void shapedFirstWordDrawIsBounded()
    {
        QFETCH(qint64, worksheet);
        QFETCH(qint64, length);
        QFETCH(bool, placed);
        Globals::applyshape = 1;
        Globals::worksheet = worksheet;
        for (qint64 c = 1; c <= 25; ++c) {
            for (qint64 r = 1; r <= 20; ++r)
                Globals::grid(c, r) = 2;
        }
        setWordList({letters(length)});
        // Always "down" and the same start: the draws alone would never end.
        Globals::resetwords2([] { return 0.3; });
        QCOMPARE(Globals::totalwords, placed ? 1 : 0);
        if (placed) {
            QCOMPARE(Globals::listd(1), 2);
            for (qint64 i = 0; i < length; ++i)
                QCOMPARE(Globals::grid(Globals::listx(1) + i, Globals::listy(1)), 2);
        }
        QVERIFY(m_dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(TestWordPlacement)
#include "TestWordPlacement.moc"
