/*
 * Runs AutoBuild::createCrossword and AutoBuild::CreateXWord against a small dictionary of five
 * animal words, using a fake view and a fake search form that log their calls into one shared
 * list. That list shows the order of the steps: the view's newfw, which clears the old puzzle,
 * then the form's closing, a canvas refresh and the clue display. A puzzle set up before the build
 * shows what a refused or failed build leaves untouched. The tests also check the message boxes,
 * title, save state, current file and wait cursor. Every random draw is the constant 0.5, so the
 * layouts repeat.
 */
#include "autobuild/PuzzleCreation.h"

#include "FakeSearchForm.h"
#include "autobuild/ADictionary.h"
#include "autobuild/BuildCursor.h"
#include "grid/DisplayReset.h"
#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "support/FakeDialogs.h"
#include "support/LayoutChecker.h"
#include "texts/App.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The main window's model side: newfw clears the puzzle as the window does; the rest is
// recorded, with the form's closing, so the order of the steps shows.
class CreationView final : public PlayerView
{
public:
    // Points at the test's step list, which every recorded call appends to, so it must be set
    // before a build runs.
    QStringList *steps = nullptr;
    QString shownTitle;

    // Clears the puzzle for real, so the tests can see the old letters disappear.
    void newfw() override
    {
        steps->append(u"newfw"_s);
        Grid::clearPuzzle(*this);
    }
    void showclues() override { steps->append(u"showclues"_s); }
    void init() override {}
    void SetGraphicLocation() override {}
    void drawgrid() override {}
    void invalidateCanvas(bool) override {}
    void refreshCanvas(bool) override { steps->append(u"refresh"_s); }
    QWidget *widget() override { return nullptr; }
    void setTitle(const QString &title) override { shownTitle = title; }
    QString title() const override { return shownTitle; }
};

class RecordingForm final : public AutoBuild::SearchOptionsForm
{
public:
    // Shares the view's step list, so the window's closing is logged in order with the view's
    // calls.
    QStringList *steps = nullptr;
    // Holds each field's text as a user would have typed it; the overrides below read and write
    // these fields.
    FakeSearchForm fields;

    QString maxWordsText() const override { return fields.maxWords; }
    void setMaxWordsText(const QString &text) override { fields.maxWords = text; }
    QString wordLengthText() const override { return fields.wordLength; }
    QString suffixText() const override { return fields.suffix; }
    QString prefixText() const override { return fields.prefix; }
    void closeWindow() override { steps->append(u"close"_s); }
};

const QString kTitle = u"Crossword Quorlin Player V7"_s;

} // namespace

class TestPuzzleCreation final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;
    CreationView m_view;
    RecordingForm m_form;
    QStringList m_steps;

    void loadAnimals()
    {
        // Each entry is a word, a colon and a definition, and the definition becomes the word's
        // clue.
        Globals::tempwc = {u"ant : a small insect"_s, u"bear : a large mammal"_s,
                           u"cat : a small feline"_s, u"dog : a loyal friend"_s,
                           u"emu : a flightless bird"_s};
        Globals::myDictionary = std::make_shared<ADictionary>(u"test"_s);
    }

    // A puzzle in the main window before the build.
    void puzzleShown()
    {
        // Sets up one old word, one letter, a file path, the save flag and a title; the tests
        // check each of these after the build to see what changed.
        Globals::totalwords = 1;
        Globals::list(1) = u"old"_s;
        Globals::letter(1, 1) = u"O"_s;
        Globals::currentfile = u"/tmp/old.qlp"_s;
        Globals::gsavecrossword = true;
        m_view.shownTitle = u"old.qlp"_s;
    }

    void build()
    {
        AutoBuild::createCrossword(m_form, m_view, [] { return 0.5; });
    }

    QStringList boxes() const
    {
        QStringList texts;
        for (const MessageSpec &box : m_dialogs.shown())
            texts.append(box.text + u" / "_s + box.informativeText);
        return texts;
    }

private slots:
    void init()
    {
        Globals::initialise();
        m_steps.clear();
        // Assigning fresh objects clears each step pointer, so the pointers are set again right
        // after.
        m_view = CreationView();
        m_view.steps = &m_steps;
        m_form = RecordingForm();
        m_form.steps = &m_steps;
        PlayerView::accessor = [this]() -> PlayerView & { return m_view; };
        Dialogs::install(&m_dialogs);
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.clear();
        PlayerView::accessor = nullptr;
        // Restores the normal cursor in case a test left the wait cursor on.
        AutoBuild::arrowCursor();
        Globals::initialise();
    }

    void wordLength_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("letters");
        // Random maps to 0, and every number maps to its own value.
        QTest::newRow("Random") << u"Random"_s << 0LL;
        QTest::newRow("4") << u"4"_s << 4LL;
        QTest::newRow("7") << u"7"_s << 7LL;
        QTest::newRow("10") << u"10"_s << 10LL;
    }
    void wordLength()
    {
        QFETCH(QString, row);
        QFETCH(qint64, letters);
        QCOMPARE(AutoBuild::wordLengthOf(row), letters);
    }

    void buildsThePuzzleLongestFirst()
    {
        loadAnimals();
        puzzleShown();
        m_form.fields.maxWords = u"3"_s; // all five matches are taken, the first four used
        build();
        QVERIFY(m_dialogs.shown().isEmpty());
        // newfw comes before close, and nothing is drawn until the form is gone.
        QCOMPARE(m_steps, QStringList({u"newfw"_s, u"close"_s, u"refresh"_s, u"showclues"_s}));
        // xlist keeps all the matches in dictionary order, upper-cased.
        QCOMPARE(m_form.xlist, QStringList({u"ANT"_s, u"BEAR"_s, u"CAT"_s, u"DOG"_s, u"EMU"_s}));
        QCOMPARE(Globals::wcnt, 4);
        const QStringList words = {Globals::words(1), Globals::words(2), Globals::words(3),
                                   Globals::words(4)};
        // The words are sorted longest first, and equal lengths keep their dictionary order; EMU,
        // the fifth match, is not used.
        QCOMPARE(words, QStringList({u"BEAR"_s, u"ANT"_s, u"CAT"_s, u"DOG"_s}));
        QCOMPARE(Globals::clues(1), u"a large mammal"_s);
        QCOMPARE(Globals::clues(4), u"a loyal friend"_s);
        // The placed-word list holds lower case, while words holds upper case.
        QCOMPARE(Globals::list(1), u"bear"_s);
        // newfw cleared the old puzzle's letter.
        QCOMPARE(Globals::letter(1, 1), QString());
        QCOMPARE(LayoutChecker::problems(LayoutChecker::Source::Build), QStringList());
        QCOMPARE(m_view.shownTitle, kTitle);
        // A fresh build has no file and nothing marked for saving.
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, QString());
        QVERIFY(!AutoBuild::waitCursorShown());
    }

    void optionsAreReadFromTheForm()
    {
        loadAnimals();
        // Spaces around the prefix and suffix are trimmed before they are used.
        m_form.fields.prefix = u"  be  "_s;
        m_form.fields.suffix = u" ar "_s;
        m_form.fields.wordLength = u"4"_s;
        build();
        QCOMPARE(m_form.DictPrefix, u"be"_s);
        QCOMPARE(m_form.Dictsuffix, u"ar"_s);
        QCOMPARE(m_form.dictwordlen, 4);
        // BEAR alone matches: one usable word is not enough.
        QCOMPARE(boxes(), QStringList({u"Dictionary Error / No words found yet, Click SEARCH to "
                                       "try again or Cancel."_s}));
    }

    void pictureStaysTheBackground_data()
    {
        QTest::addColumn<qint64>("newbmp");
        QTest::newRow("present") << 1LL;
        // newbmp comes back as 1 in either case, and the picture itself is left untouched.
        QTest::newRow("left by the display reset") << 2LL;
    }
    void pictureStaysTheBackground()
    {
        QFETCH(qint64, newbmp);
        loadAnimals();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        Globals::Clipart = picture;
        Globals::newbmp = newbmp;
        build();
        QCOMPARE(Globals::Clipart, picture);
        QCOMPARE(Globals::newbmp, 1);
    }

    void missingDefinitionBecomesTheClue()
    {
        loadAnimals();
        // ZYX has no entry in the dictionary, so its clue is a fixed sentence that names it.
        m_form.xlist = {u"ANT"_s, u"ZYX"_s};
        Globals::MaxWords = 2;
        AutoBuild::CreateXWord(m_form, m_view, [] { return 0.5; });
        QCOMPARE(Globals::words(1), u"ANT"_s);
        QCOMPARE(Globals::clues(2), u"ZYX is not in this Dictionary"_s);
    }

    void refusedPatternChangesOnlyTheTitle()
    {
        loadAnimals();
        puzzleShown();
        // The hyphen in the prefix makes the pattern invalid, so the search stops before any
        // reset.
        m_form.fields.prefix = u"re-"_s;
        build();
        QCOMPARE(boxes(), QStringList({u"Dictionary Error / Invalid search syntax, try again."_s}));
        QCOMPARE(m_dialogs.shown()[0].buttons, QStringList({u"OK"_s}));
        QVERIFY(m_steps.isEmpty()); // no reset, the window stays open
        QCOMPARE(Globals::list(1), u"old"_s);
        // The title is reset even on this refusal, while the puzzle, the save flag and the file
        // are kept.
        QCOMPARE(m_view.shownTitle, kTitle);
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, u"/tmp/old.qlp"_s);
        QVERIFY(!AutoBuild::waitCursorShown());
    }

    void tooFewWordsLeavesThePuzzle()
    {
        // A single definition is fewer words than a build needs, so creation stops with the same
        // box as an empty search.
        Globals::tempwc = {u"cat : a small feline"_s};
        Globals::myDictionary = std::make_shared<ADictionary>(u"test"_s);
        puzzleShown();
        build();
        QCOMPARE(boxes(), QStringList({u"Dictionary Error / No words found yet, Click SEARCH to "
                                       "try again or Cancel."_s}));
        QVERIFY(m_steps.isEmpty());
        QCOMPARE(Globals::list(1), u"old"_s);
        // The title and the save state change all the same.
        QCOMPARE(m_view.shownTitle, kTitle);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, QString());
    }

    void noDictionaryIsReported()
    {
        puzzleShown();
        // The wait cursor is turned on first, to show that the build turns it off again on this
        // path too.
        AutoBuild::waitCursor();
        build();
        // No dictionary was loaded in this test, so the build reports that instead of searching.
        QCOMPARE(boxes(), QStringList({u"Dictionary Error / "_s + App::kDictionaryError2()}));
        QVERIFY(m_steps.isEmpty());
        QVERIFY(Globals::gsavecrossword);
        QVERIFY(!AutoBuild::waitCursorShown());
    }

    // Creation says what it did, and the command marks the puzzle from that: nothing to save
    // only after a layout that placed no word.
    void creationSaysWhatHappened_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<qint64>("maxWords");
        QTest::addColumn<AutoBuild::BuildOutcome>("outcome");
        QTest::newRow("built") << QStringList({u"BEAR"_s, u"ANT"_s, u"CAT"_s}) << 3LL
                               << AutoBuild::BuildOutcome::Built;
        // The two words have 22 and 21 letters, more than the 20 rows of the centre column where a
        // build starts, so no word is placed.
        QTest::newRow("no word has a place")
            << QStringList({u"COUNTERREVOLUTIONARIES"_s, u"INTERNATIONALISATIONS"_s}) << 2LL
            << AutoBuild::BuildOutcome::NothingPlaced;
        // An empty pick with MaxWords 0 fails, and so do two picks against three asked for.
        QTest::newRow("no words found yet")
            << QStringList() << 0LL << AutoBuild::BuildOutcome::Failed;
        QTest::newRow("fewer picked than asked for")
            << QStringList({u"ANT"_s, u"BEAR"_s}) << 3LL << AutoBuild::BuildOutcome::Failed;
    }
    void creationSaysWhatHappened()
    {
        QFETCH(QStringList, picked);
        QFETCH(qint64, maxWords);
        QFETCH(AutoBuild::BuildOutcome, outcome);
        loadAnimals();
        m_form.xlist = picked;
        Globals::MaxWords = maxWords;
        QCOMPARE(AutoBuild::CreateXWord(m_form, m_view, [] { return 0.5; }), outcome);
        // Only the Built outcome leaves placed words.
        QCOMPARE(Globals::totalwords > 0, outcome == AutoBuild::BuildOutcome::Built);
    }

    void failureInsideCreationKeepsWhatWasDone()
    {
        loadAnimals();
        puzzleShown();
        m_form.xlist = {u"ANT"_s, u"BEAR"_s};
        Globals::MaxWords = 3; // one more than was picked
        // Creation asks for a third word that xlist lacks, so it fails after it has already reset
        // the view.
        AutoBuild::CreateXWord(m_form, m_view, [] { return 0.5; });
        QCOMPARE(boxes(), QStringList({u"Dictionary Error / Invalid search syntax, try again."_s}));
        QCOMPARE(m_steps, QStringList({u"newfw"_s})); // reset, but the window stays open
        // Words taken before the failure stay in words, even though no word was placed.
        QCOMPARE(Globals::words(2), u"BEAR"_s);
        QCOMPARE(Globals::totalwords, 0);
    }
};

QTEST_MAIN(TestPuzzleCreation)
#include "TestPuzzleCreation.moc"
