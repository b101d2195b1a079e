#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "autobuild/BuildCursor.h"
#include "puzzle/Globals.h"
#include "support/CatalogueKeys.h"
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
        QCOMPARE(m_dialogs.shown().size(), y == 0 ? 1 : 0); // a word with no place says so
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
        // The 21-letter word is not searched and joins the unplaced words once the layout is
        // done, after those the search left; the 20-letter one is searched.
        const QString twenty = u"ABCDEFGHIJKLMNOPQRSG"_s;
        setWordList({u"GIRAFFE"_s, letters(21), twenty, u"ZZZ"_s});
        Globals::resetwords2(ScriptedRandom());
        QVERIFY(m_dialogs.shown().isEmpty());
        QCOMPARE(Globals::totalwords, 2);
        QCOMPARE(Globals::list(2), twenty.toLower());
        QCOMPARE(Globals::ucnt, 2);
        QCOMPARE(Globals::ulist(1), u"zzz"_s);
        QCOMPARE(Globals::ulist(2), letters(21).toLower());
    }

    // The first word placed is the first of the list that has a place; the others follow in
    // list order, so the words passed over come before those after it.
    void firstWordIsTheFirstThatHasAPlace_data()
    {
        QTest::addColumn<qint64>("worksheet");
        QTest::addColumn<bool>("shaped");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("placed"); // the placed words, "word x,y down|across" each
        QTest::addColumn<QStringList>("unplaced");
        QTest::addColumn<qint64>("shapeAfter");
        QTest::newRow("plain grid: first word longer than the grid")
            << 0LL << false << QStringList({letters(21), u"GIRAFFE"_s, u"BIRD"_s})
            << u"giraffe 13,7 down; bird 12,8 across"_s << QStringList({letters(21).toLower()})
            << 0LL;
        QTest::newRow("kept shape: the longest words have no run")
            << 1LL << true << QStringList({u"HORSE"_s, u"TIGER"_s, u"CAT"_s, u"DOG"_s})
            << u"cat 2,3 across"_s << QStringList({u"horse"_s, u"tiger"_s, u"dog"_s}) << 1LL;
        QTest::newRow("shape codes cleared: the plain grid")
            << 2LL << true << QStringList({u"GIRAFFE"_s, u"BIRD"_s})
            << u"giraffe 13,7 down; bird 12,8 across"_s << QStringList() << 0LL;
    }
    void firstWordIsTheFirstThatHasAPlace()
    {
        QFETCH(qint64, worksheet);
        QFETCH(bool, shaped);
        QFETCH(QStringList, words);
        QFETCH(QString, placed);
        QFETCH(QStringList, unplaced);
        QFETCH(qint64, shapeAfter);
        Globals::worksheet = worksheet;
        if (shaped) {
            // Three shape cells across row 3; the rest filler.
            Globals::applyshape = 1;
            for (qint64 c = 1; c <= 25; ++c) {
                for (qint64 r = 1; r <= 20; ++r)
                    Globals::grid(c, r) = r == 3 && c >= 2 && c <= 4 ? 2 : 1;
            }
        }
        setWordList(words);
        Globals::resetwords2(ScriptedRandom());
        QStringList layout;
        for (qint64 t = 1; t <= Globals::totalwords; ++t)
            layout << u"%1 %2,%3 %4"_s.arg(Globals::list(t))
                          .arg(Globals::listx(t))
                          .arg(Globals::listy(t))
                          .arg(Globals::listd(t) == 1 ? u"down"_s : u"across"_s);
        QCOMPARE(layout.join(u"; "_s), placed);
        QStringList left;
        for (qint64 k = 1; k <= Globals::ucnt; ++k)
            left << Globals::ulist(k);
        QCOMPARE(left, unplaced);
        QCOMPARE(Globals::applyshape, shapeAfter);
        QCOMPARE(Globals::clist(1), u"clue of "_s + Globals::list(1).toUpper());
        QVERIFY(m_dialogs.shown().isEmpty());
        QCOMPARE(m_view.refreshCalls, 1);
    }

    // When no word has a place, one box says so and nothing is placed.
    void noWordWithAPlaceShowsOneBox_data()
    {
        QTest::addColumn<bool>("shaped");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain grid: every word longer than the grid")
            << false << QStringList({letters(22), letters(21)});
        QTest::newRow("kept shape: no word has a run")
            << true << QStringList({u"HORSE"_s, u"BEAR"_s});
    }
    void noWordWithAPlaceShowsOneBox()
    {
        QFETCH(bool, shaped);
        QFETCH(QStringList, words);
        if (shaped) {
            Globals::applyshape = 1;
            Globals::worksheet = 1;
            for (qint64 c = 2; c <= 4; ++c)
                Globals::grid(c, 3) = 2;
        }
        setWordList(words);
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::ucnt, words.size()); // every word is unplaced
        QCOMPARE(Globals::ulist(1), words.at(0).toLower());
        QCOMPARE(shownTexts(), QStringList({u"Puzzle Error / None of the chosen words fits in the "
                                            "grid. Choose other words and try again."_s}));
        QCOMPARE(m_dialogs.shown()[0].buttons, QStringList({u"OK"_s}));
        QVERIFY(!AutoBuild::waitCursorShown());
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
        Globals::applyshape = 1;
        Globals::grid(0, 0) = 2;
        Globals::grid(25, 20) = 2;
        setWordList({u"CAT"_s});
        Globals::resetwords2(ScriptedRandom());
        QCOMPARE(Globals::grid(0, 0), code);
        QCOMPARE(Globals::grid(25, 20), code);
        QCOMPARE(Globals::applyshape, worksheet == 1 ? 1 : 0); // no codes, no shape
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
        {
            const CatalogueKeys keys; // the box's texts come from the catalogue
            Globals::resetwords2(ScriptedRandom());
        }
        QCOMPARE(Globals::totalwords, 1);
        QCOMPARE(Globals::ucnt, 199);
        QCOMPARE(shownTexts(),
                 QStringList({CatalogueKeys::of("kPuzzleError", u"Puzzle Error"_s) + u" / "_s +
                              CatalogueKeys::of("kPuzzleError2", kRegenerate.arg(2))}));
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
        QCOMPARE(m_dialogs.shown().size(), placed ? 0 : 1);
    }
};

QTEST_MAIN(TestWordPlacement)
#include "TestWordPlacement.moc"
