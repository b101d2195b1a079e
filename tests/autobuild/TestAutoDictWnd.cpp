/*
 * Tests the dictionary search options window (AutoDictWnd) from outside, through its controls and
 * the program-wide Globals it reads and writes. Each test function gets a new WindowUnderTest from
 * init(), which it reaches through fixture(). The test opens the window with fixture().open(),
 * after writing small word databases into the fixture's resource folder with writeTinyDatabase. It
 * then drives the window with QTest key and mouse events or by setting combo box indexes. Results
 * are checked in three places: the window's widgets, Globals such as PrintLanguage, myDictionary
 * and wcnt, and the message boxes and view calls the fixture records.
 */
#include "TinyDatabase.h"
#include "WindowUnderTest.h"

#include "autobuild/ADictionary.h"
#include "autobuild/PictureArea.h"
#include "support/LabelFit.h"
#include "texts/Failures.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Six word and definition rows, so a loaded English dictionary from these rows counts 6. The tests
// compare against that count to tell English apart from the two-row French and German databases.
QList<std::pair<QString, QString>> animals()
{
    return {{u"BEAR"_s, u"Large furry animal"_s}, {u"ANT"_s, u"Small insect"_s},
            {u"CAT"_s, u"Purring pet"_s},         {u"DOG"_s, u"Barking pet"_s},
            {u"EMU"_s, u"Flightless bird"_s},     {u"HORSE"_s, u"Rides at a gallop"_s}};
}

// Flattens each recorded message box to "text / informative text", one string per box in the order
// shown. An empty informative text still leaves the trailing " / ", as in "Error found while
// creating the file / ".
QStringList boxTexts(const FakeDialogs &dialogs)
{
    QStringList texts;
    for (const MessageSpec &spec : dialogs.shown())
        texts << spec.text + u" / "_s + spec.informativeText;
    return texts;
}

// The flattened text of the box shown when a language's database is missing or there is none to
// build from.
const QString kNoDictionary = u"Dictionary Error / "_s + App::kDictionaryError2();

} // namespace

// Qt Test class whose private slots run one by one as test functions. Each slot named with a _data
// suffix supplies the rows for the slot of the same name without the suffix.
class TestAutoDictWnd final : public QObject
{
    Q_OBJECT

private:
    // Made new in init() and destroyed in cleanup(), so windows, recorded dialogs and view call
    // counts never carry from one test function to the next.
    std::unique_ptr<WindowUnderTest> m_fixture;

    // Valid only between init() and cleanup(), while m_fixture holds a fixture.
    WindowUnderTest &fixture() { return *m_fixture; }
    // Picks the language whose name starts with letter by typing it into the pop-up, as a
    // search of its own (not the continuation of an earlier one).
    static void pickLanguage(AutoDictWnd &window, char letter)
    {
        // Waiting longer than the keyboard search interval ends any earlier keyboard search in the
        // combo box. The next key then starts a new search on its own first letter. Each letter
        // used in these tests starts exactly one language name: E, G and C.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(window.LanguagePopup(), letter);
    }
    // Returns whether the write succeeded, so callers wrap it in QVERIFY and stop at once when no
    // database could be made.
    bool writeEnglish(const QList<std::pair<QString, QString>> &rows)
    {
        return writeTinyDatabase(fixture().resource(u"Dictionary_English_Crypto.sqlite"_s), rows);
    }

private slots:
    // QtTest calls this before each test function and before each data row of it.
    void init() { m_fixture = std::make_unique<WindowUnderTest>(); }
    // Destroys the fixture after each function or row; fixture() must not be used after this
    // point.
    void cleanup() { m_fixture.reset(); }

    // One row per named control: its expected geometry in window coordinates, its visible text,
    // its tooltip and whether it would show.
    void controlsHaveTheirDesignValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("shown");
        QTest::newRow("EFMaxWords")
            << u"EFMaxWords"_s << QRect(432, 18, 117, 22) << u"30"_s << QString() << true;
        QTest::newRow("CreateBtn") << u"CreateBtn"_s << QRect(576, 273, 160, 24)
                                   << u"Create Crossword"_s << u"Open Custom Dictionary"_s << true;
        QTest::newRow("CancelButton")
            << u"CancelButton"_s << QRect(22, 273, 90, 24) << u"Cancel"_s << QString() << true;
        QTest::newRow("OpenCustomBtn")
            << u"OpenCustomBtn"_s << QRect(124, 273, 160, 24) << u"Open Dictionary"_s
            << u"Open Custom Dictionary"_s << false;
        QTest::newRow("StaticText1") << u"StaticText1"_s << QRect(281, 17, 139, 20)
                                     << u"Max Words (200)"_s << QString() << true;
        QTest::newRow("Label1") << u"Label1"_s << QRect(281, 61, 139, 20) << u"Letters per word"_s
                                << QString() << true;
        QTest::newRow("Label2") << u"Label2"_s << QRect(281, 105, 139, 20) << u"Suffix"_s
                                << QString() << true;
        QTest::newRow("Label3") << u"Label3"_s << QRect(281, 147, 139, 20) << u"Prefix"_s
                                << QString() << true;
        QTest::newRow("Label4") << u"Label4"_s << QRect(281, 191, 139, 20) << u"Dictionary"_s
                                << QString() << true;
        QTest::newRow("WordlenPopMenu")
            << u"WordlenPopMenu"_s << QRect(432, 61, 117, 20) << u"Random"_s << QString() << true;
        QTest::newRow("LanguagePopup")
            << u"LanguagePopup"_s << QRect(432, 189, 117, 22) << u"English"_s << QString() << true;
        QTest::newRow("Rectangle1")
            << u"Rectangle1"_s << QRect(581, 20, 151, 150) << QString() << QString() << true;
        QTest::newRow("Canvas1") << u"Canvas1"_s << QRect(589, 27, 135, 135) << QString()
                                 << u"Drag and Drop Background"_s << true;
        QTest::newRow("LoadGraphicBtn") << u"LoadGraphicBtn"_s << QRect(576, 223, 160, 24)
                                        << u"Graphic"_s << u"Add Graphic"_s << true;
        QTest::newRow("PhotosBtn") << u"PhotosBtn"_s << QRect(432, 223, 117, 24) << u"Photos"_s
                                   << u"Open Photos"_s << false;
        QTest::newRow("RemoveBtn") << u"RemoveBtn"_s << QRect(576, 189, 160, 24)
                                   << u"Remove Graphic"_s << u"No Graphic"_s << true;
        QTest::newRow("SearchPatternLabel") << u"SearchPatternLabel"_s << QRect(22, 107, 320, 137)
                                            << App::kSearchDictHelp() << QString() << false;
        QTest::newRow("SuffixEF") << u"SuffixEF"_s << QRect(432, 103, 117, 22) << QString()
                                  << QString() << true;
        QTest::newRow("PrefixEF") << u"PrefixEF"_s << QRect(432, 147, 117, 22) << QString()
                                  << QString() << true;
        QTest::newRow("Canvas2") << u"Canvas2"_s << QRect(20, 20, 249, 224) << QString()
                                 << QString() << true;
    }
    // The controls are looked up by object name, so renaming a control in the window breaks the
    // matching row here.
    void controlsHaveTheirDesignValues()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(bool, shown);
        AutoDictWnd &window = fixture().open();
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        // The control's origin is mapped into window coordinates. Rows therefore hold window
        // positions even for controls nested in containers, for example Canvas1 at (589, 27) while
        // Rectangle1 starts at (581, 20).
        QCOMPARE(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()), geometry);
        QCOMPARE(control->toolTip(), tip);
        // isVisibleTo asks whether the control would show when the window shows. Hidden rows such
        // as OpenCustomBtn and PhotosBtn expect false whether or not the window is on screen.
        QCOMPARE(control->isVisibleTo(&window), shown);
        QString shownText;
        // The text is read by widget kind. Any other kind leaves shownText empty, which is what
        // the rows with an empty text expect, such as Rectangle1, Canvas1 and Canvas2.
        if (auto *button = qobject_cast<QPushButton *>(control))
            shownText = button->text();
        else if (auto *label = qobject_cast<QLabel *>(control))
            shownText = label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            shownText = field->text();
        else if (auto *popup = qobject_cast<QComboBox *>(control))
            shownText = popup->currentText();
        QCOMPARE(shownText, text);
    }

    void windowAndControlsAsDesigned()
    {
        AutoDictWnd &window = fixture().open();
        QCOMPARE(window.windowTitle(), u"Dictionary Search Options"_s);
        QCOMPARE(window.size(), QSize(756, 317));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowModality(), Qt::WindowModal);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window.CreateBtn()->isDefault());
        QVERIFY(!window.OpenCustomBtn()->isEnabled());
        QVERIFY(!window.SearchPatternLabel()->isEnabled());
        QCOMPARE(window.SuffixEF()->placeholderText(), u"Suffix"_s);
        QCOMPARE(window.PrefixEF()->placeholderText(), u"Prefix"_s);
        QCOMPARE(window.EFMaxWords()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(window.StaticText1()->font().family(), QFont(u"Arial"_s).family());
        QCOMPARE(window.StaticText1()->font().pixelSize(), 12);
        QCOMPARE(window.SearchPatternLabel()->font().pixelSize(), 13);

        QStringList rows;
        for (int i = 0; i < window.WordlenPopMenu()->count(); ++i)
            rows << window.WordlenPopMenu()->itemText(i);
        // The word-length rows come from a single newline-separated text, so adding a row to that
        // text changes the pop-up as well.
        QCOMPARE(rows, App::kOpenDictBtn4().split(u'\n'));
        rows.clear();
        for (int i = 0; i < window.LanguagePopup()->count(); ++i)
            rows << window.LanguagePopup()->itemText(i);
        // This order fixes the row numbers the other tests use: French 1, Italian 2, German 3,
        // Chinese 6, Turkish 7 and Polish 10.
        QCOMPARE(rows, QStringList({u"English"_s, u"French"_s, u"Italian"_s, u"German"_s,
                                    u"Spanish"_s, u"Dutch"_s, u"Chinese"_s, u"Turkish"_s,
                                    u"Portuguese"_s, u"Swedish"_s, u"Polish"_s}));
        // An empty list means labelsThatDoNotFit reported no label of the window.
        QCOMPARE(labelsThatDoNotFit(window), QStringList());
    }

    void tabVisitsTheShownControlsInOrder()
    {
        AutoDictWnd &window = fixture().open();
        // Focus and key events only reach the controls once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.EFMaxWords()->setFocus();
        // The chain ends back on EFMaxWords, so Tab cycles through exactly these nine controls. It
        // skips the hidden OpenCustomBtn, PhotosBtn and SearchPatternLabel and the canvases.
        const QList<QWidget *> expected = {
            window.CreateBtn(),      window.CancelButton(), window.WordlenPopMenu(),
            window.LoadGraphicBtn(), window.RemoveBtn(),    window.LanguagePopup(),
            window.SuffixEF(),       window.PrefixEF(),     window.EFMaxWords()};
        for (QWidget *next : expected) {
            // Each Tab goes to whatever holds focus now, so a wrong step shows up at the control
            // where the chain first differs.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The first opening of a run loads English once; later openings load nothing.
    void firstOpeningLoadsEnglishOnce()
    {
        QVERIFY(writeEnglish(animals()));
        AutoDictWnd &window = fixture().open();
        // English is stored as "Default", not as a language code.
        QCOMPARE(Globals::PrintLanguage, u"Default"_s);
        QVERIFY(Globals::dictbuild);
        QCOMPARE(Globals::MaxWords, 30);
        QCOMPARE(window.EFMaxWords()->text(), u"30"_s);
        QVERIFY(window.PhotosBtn()->isHidden());
        QVERIFY(Globals::myDictionary);
        // 6 is the row count of animals(), so the English database was read in full.
        QCOMPARE(Globals::myDictionary->count(), 6);
        QVERIFY(fixture().dialogs.shown().isEmpty());

        // The field is edited and the window closed without Create, to show the edit does not
        // carry into the next opening.
        window.EFMaxWords()->setText(u"12"_s);
        window.close();
        const auto loaded = Globals::myDictionary;
        AutoDictWnd &again = fixture().open();
        // The same dictionary object as before means the second opening did not load English
        // again.
        QCOMPARE(Globals::myDictionary, loaded); // not loaded again
        QCOMPARE(again.EFMaxWords()->text(), u"30"_s);
    }

    void missingEnglishDatabaseSaysSoOncePerRun()
    {
        // No database was written, so English is missing on the first opening.
        fixture().open().close();
        QCOMPARE(boxTexts(fixture().dialogs), QStringList({kNoDictionary}));
        QVERIFY(!Globals::myDictionary);
        fixture().open();
        // Still one box after the second opening: the missing dictionary is reported once per run.
        QCOMPARE(fixture().dialogs.shown().size(), 1);
    }

    // Each row gives the stored code, the row expected on show, and the value PrintLanguage holds
    // after opening. Codes match in any case ("dEFAULT" to row 0, "PL" to row 10) and are kept as
    // given. An unknown or empty code shows row 0 and is rewritten to "Default".
    void openingShowsTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");
        QTest::newRow("fr") << u"fr"_s << 1 << u"fr"_s;
        QTest::newRow("default any case") << u"dEFAULT"_s << 0 << u"dEFAULT"_s;
        QTest::newRow("tr") << u"tr"_s << 7 << u"tr"_s;
        QTest::newRow("PL") << u"PL"_s << 10 << u"PL"_s;
        QTest::newRow("unknown") << u"xx"_s << 0 << u"Default"_s;
        QTest::newRow("empty") << QString() << 0 << u"Default"_s;
    }
    void openingShowsTheStoredLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, row);
        QFETCH(QString, stored);
        Globals::PrintLanguage = code;
        Globals::dictbuild = true; // a later opening: nothing is loaded
        AutoDictWnd &window = fixture().open();
        QCOMPARE(window.LanguagePopup()->currentIndex(), row);
        QCOMPARE(Globals::PrintLanguage, stored);
        QCOMPARE(window.DictIn, row); // the row shown is the language in use
        QVERIFY(fixture().dialogs.shown().isEmpty());
    }

    void choosingALanguageLoadsItsDatabase()
    {
        QVERIFY(writeEnglish(animals()));
        QVERIFY(writeTinyDatabase(
            fixture().resource(u"Dictionary_French_Crypto.sqlite"_s),
            {{u"CHAT"_s, u"Animal qui miaule"_s}, {u"CHIEN"_s, u"Animal qui aboie"_s}}));
        AutoDictWnd &window = fixture().open();
        // Row 1 is French, whose code is "fr".
        window.LanguagePopup()->setCurrentIndex(1);
        QCOMPARE(Globals::PrintLanguage, u"fr"_s);
        QCOMPARE(window.DictIn, 1);
        // The lookup uses "chien" against the stored "CHIEN".
        QCOMPARE(Globals::myDictionary->GetDefinition(u"chien"_s), u"Animal qui aboie"_s);

        // No German database: says so, and French stays in use and on show.
        window.LanguagePopup()->setCurrentIndex(3);
        // The pop-up is put back from German (row 3) to French (row 1), the language still loaded.
        QCOMPARE(window.LanguagePopup()->currentIndex(), 1);
        QCOMPARE(window.DictIn, 1);
        QCOMPARE(Globals::PrintLanguage, u"fr"_s);
        QCOMPARE(boxTexts(fixture().dialogs), QStringList({kNoDictionary}));
        // 2 is the French row count, so the failed German pick did not replace the dictionary.
        QCOMPARE(Globals::myDictionary->count(), 2);

        // Chinese has none: English stands in and the pop-up shows it.
        window.LanguagePopup()->setCurrentIndex(6);
        // Row 6 is Chinese; the pop-up moves to row 0 and English is loaded instead, with 6 rows.
        QCOMPARE(window.LanguagePopup()->currentIndex(), 0);
        QCOMPARE(Globals::PrintLanguage, u"Default"_s);
        QCOMPARE(Globals::myDictionary->count(), 6);
        // Still the single box from German: Chinese without a database shows no box.
        QCOMPARE(fixture().dialogs.shown().size(), 1);
    }

    // A window that opened on German: picking English loads English.
    void englishPickedAfterOpeningOnAnotherLanguage()
    {
        QVERIFY(writeEnglish(animals()));
        QVERIFY(writeTinyDatabase(fixture().resource(u"Dictionary_German_Crypto.sqlite"_s),
                                  {{u"HUND"_s, u"Bellt"_s}, {u"KATZE"_s, u"Miaut"_s}}));
        AutoDictWnd &first = fixture().open();
        // 'G' selects German, the only language starting with G.
        pickLanguage(first, 'G');
        QCOMPARE(Globals::PrintLanguage, u"de"_s);
        QCOMPARE(Globals::myDictionary->count(), 2);
        QTest::keyClick(first.EFMaxWords(), Qt::Key_Escape);
        // QTRY_VERIFY polls until the fixture no longer holds the window, so Escape has closed it
        // and it has been deleted.
        QTRY_VERIFY(fixture().window.isNull());

        AutoDictWnd &again = fixture().open();
        // The reopened window follows PrintLanguage, now "de", and shows German.
        QCOMPARE(again.LanguagePopup()->currentText(), u"German"_s);
        pickLanguage(again, 'E');
        QCOMPARE(again.LanguagePopup()->currentText(), u"English"_s);
        QCOMPARE(Globals::PrintLanguage, u"Default"_s);
        // English's 6 rows replace German's 2.
        QCOMPARE(Globals::myDictionary->count(), 6);
        QVERIFY(fixture().dialogs.shown().isEmpty());
    }

    // A language whose database is missing or cannot be read changes nothing: the pop-up goes
    // back to the language in use, later openings show that one, and picking the other again
    // tries it again.
    void aLanguageThatDoesNotLoadKeepsThePopupOnTheOneInUse_data()
    {
        // broken false leaves no German file; broken true writes one that exists but is not an
        // SQLite database.
        QTest::addColumn<bool>("broken");
        QTest::newRow("missing") << false;
        QTest::newRow("cannot be read") << true;
    }
    void aLanguageThatDoesNotLoadKeepsThePopupOnTheOneInUse()
    {
        QFETCH(bool, broken);
        QVERIFY(writeEnglish(animals()));
        if (broken) {
            QFile german(fixture().resource(u"Dictionary_German_Crypto.sqlite"_s));
            QVERIFY(german.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x', so the file has content but no valid database header.
            german.write(QByteArray(4096, 'x'));
        }
        AutoDictWnd &window = fixture().open();
        // Picking twice shows that a failed language is tried again each time: the box count
        // equals the pass number, 1 then 2.
        for (int time = 1; time <= 2; ++time) {
            pickLanguage(window, 'G');
            QCOMPARE(fixture().dialogs.shown().size(), time);
            QCOMPARE(fixture().dialogs.shown().last().text, u"Dictionary Error"_s);
            QCOMPARE(window.LanguagePopup()->currentText(), u"English"_s);
            QCOMPARE(window.DictIn, 0);
            QCOMPARE(Globals::PrintLanguage, u"Default"_s);
            QCOMPARE(Globals::myDictionary->count(), 6);
        }
        QTest::keyClick(window.EFMaxWords(), Qt::Key_Escape);
        QTRY_VERIFY(fixture().window.isNull());
        // A later opening shows English, the language in use, not the German that failed.
        QCOMPARE(fixture().open().LanguagePopup()->currentText(), u"English"_s);
    }

    // Chinese has no database: each pick of it shows English and loads it.
    void chinesePickedTwiceShowsEnglish()
    {
        QVERIFY(writeEnglish(animals()));
        AutoDictWnd &window = fixture().open();
        for (int time = 1; time <= 2; ++time) {
            // Captured each pass, so the check below can show that this pick loaded a new
            // dictionary.
            const auto loaded = Globals::myDictionary;
            pickLanguage(window, 'C');
            QCOMPARE(window.LanguagePopup()->currentText(), u"English"_s);
            QCOMPARE(Globals::PrintLanguage, u"Default"_s);
            // A new object even on the second pass, while English is already in use: each Chinese
            // pick loads English again.
            QVERIFY(Globals::myDictionary != loaded);
            QCOMPARE(Globals::myDictionary->count(), 6);
        }
        // Row 0, English, is the language in use after both picks.
        QCOMPARE(window.DictIn, 0);
        QVERIFY(fixture().dialogs.shown().isEmpty());
    }

    void aDatabaseThatCannotBeReadKeepsTheDictionary()
    {
        QVERIFY(writeEnglish(animals()));
        QFile broken(fixture().resource(u"Dictionary_Italian_Crypto.sqlite"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The file exists but holds no database, so opening Italian fails to read rather than
        // finding no file.
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        AutoDictWnd &window = fixture().open();
        // Row 2 is Italian.
        window.LanguagePopup()->setCurrentIndex(2);
        QCOMPARE(fixture().dialogs.shown().size(), 1);
        QCOMPARE(fixture().dialogs.shown()[0].text, u"Dictionary Error"_s);
        // The English rows stay loaded after the failed read.
        QCOMPARE(Globals::myDictionary->count(), 6);
    }

    void readingADatabaseFileDirectly()
    {
        // Marks the first opening as done, so opening loads nothing and shows no box. The only box
        // is then the one from SQLRead.
        Globals::dictbuild = true;
        AutoDictWnd &window = fixture().open();
        // No file and no database open yet: says so, and the read finds nothing to read.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window.SQLRead(QString()));
        QCOMPARE(boxTexts(fixture().dialogs),
                 QStringList({u"Error found while creating the file / "_s}));

        const QString file = fixture().resource(u"Words.sqlite"_s);
        // The definition "a : b" already contains the separator, and "EMPTY" has no definition.
        QVERIFY(writeTinyDatabase(file, {{u"word"_s, u"a : b"_s}, {u"EMPTY"_s, QString()}}));
        window.SQLRead(file);
        // Each row becomes "word : definition" with the word's case kept. The definition is
        // appended as it is, so "a : b" stays whole and an empty one leaves "EMPTY : ".
        QCOMPARE(Globals::tempwc, QStringList({u"word : a : b"_s, u"EMPTY : "_s}));
        QVERIFY(Globals::mDBSQLite);
    }

    void createWithoutADictionarySaysSo()
    {
        AutoDictWnd &window = fixture().open();
        // Drops the box from opening without a database, so only the box from Create is compared.
        fixture().dialogs.clear();
        // Create is the default button, so Return in a line edit presses it.
        QTest::keyClick(window.EFMaxWords(), Qt::Key_Return); // Return presses Create
        QCOMPARE(boxTexts(fixture().dialogs), QStringList({kNoDictionary}));
        QVERIFY(window.isVisible());
        // No word was taken.
        QCOMPARE(Globals::wcnt, 0);
    }

    // Each row gives the Max Words text, a prefix, the expected informative text and whether the
    // attempt clears gsavecrossword.
    void createReportsWhatStopsIt_data()
    {
        QTest::addColumn<QString>("maxWords");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("marksUnsaved");
        QTest::newRow("one word asked: none used")
            << u"0"_s << QString() << App::kDictionaryError1() << true;
        // No word in animals() starts with "zz".
        QTest::newRow("no match") << u"30"_s << u"zz"_s << App::kDictionaryError1() << true;
        QTest::newRow("invalid pattern")
            << u"30"_s << u"re-"_s << App::kDictionaryError3() << false;
    }
    void createReportsWhatStopsIt()
    {
        QFETCH(QString, maxWords);
        QFETCH(QString, prefix);
        QFETCH(QString, box);
        QFETCH(bool, marksUnsaved);
        QVERIFY(writeEnglish(animals()));
        // Starting from saved with a current file makes a change to either visible.
        Globals::gsavecrossword = true;
        Globals::currentfile = u"Old.qlwtext"_s;
        AutoDictWnd &window = fixture().open();
        window.EFMaxWords()->setText(maxWords);
        window.PrefixEF()->setText(prefix);
        QTest::mouseClick(window.CreateBtn(), Qt::LeftButton);
        QCOMPARE(boxTexts(fixture().dialogs), QStringList({u"Dictionary Error / "_s + box}));
        QVERIFY(window.isVisible());
        // The view's newfwCalls counter stays at 0 when Create stops.
        QCOMPARE(fixture().view.newfwCalls, 0);
        // The two no-word rows clear gsavecrossword; the invalid-pattern row leaves it true.
        QCOMPARE(Globals::gsavecrossword, !marksUnsaved);
    }

    void createBuildsThePuzzleAndCloses()
    {
        QVERIFY(writeEnglish(animals()));
        Globals::currentfile = u"Old.qlwtext"_s;
        Globals::xzone = 25; // what the main window's reset leaves
        Globals::yzone = 20;
        AutoDictWnd &window = fixture().open();
        // Counts finished signals, so the test sees the dialog close itself exactly once.
        QSignalSpy finished(&window, &QDialog::finished);
        window.EFMaxWords()->setText(u"3"_s); // four picked at random, three used
        QTest::mouseClick(window.CreateBtn(), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QVERIFY(window.built());
        QVERIFY(fixture().dialogs.shown().isEmpty());
        // wcnt matches the Max Words value, 3.
        QCOMPARE(Globals::wcnt, 3);
        QVERIFY(Globals::totalwords > 0);
        // The clues are shown once on the view.
        QCOMPARE(fixture().view.showcluesCalls, 1);
        QCOMPARE(fixture().view.windowTitle, u"Crossword Quorlin Player V7"_s);
        // The new puzzle counts as unsaved and has no file yet.
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, QString());
        QTRY_VERIFY(fixture().window.isNull()); // gone: the next opening is a new window
    }

    // A word database made elsewhere may hold a word longer than the grid is high; the
    // longest word then has no place, and the next one is the first word.
    void createWithALongestWordThatHasNoPlace()
    {
        QVERIFY(writeEnglish({{u"ANT"_s, u"Small insect"_s},
                              {u"COUNTERREVOLUTIONARIES"_s, u"They turn back a turn"_s},
                              {u"TOAD"_s, u"Warty hopper"_s},
                              {u"ZEBRA"_s, u"Striped horse"_s}}));
        Globals::xzone = 25; // what the main window's reset leaves
        Globals::yzone = 20;
        AutoDictWnd &window = fixture().open();
        QTest::mouseClick(window.CreateBtn(), Qt::LeftButton); // ZEBRA, the last, is not used
        QVERIFY(window.built());
        // The slots start at 1. The first holds the 22-letter longest word even though it has no
        // place.
        QCOMPARE(Globals::words(1), u"COUNTERREVOLUTIONARIES"_s);
        QVERIFY(fixture().dialogs.shown().isEmpty());
        // Only TOAD and ANT are placed.
        QCOMPARE(Globals::totalwords, 2);
        QCOMPARE(Globals::list(1), u"toad"_s);
        // TOAD is placed at column 13, row 9.
        QCOMPARE(Globals::listx(1), 13);
        QCOMPARE(Globals::listy(1), 9);
        QCOMPARE(Globals::list(2), u"ant"_s);
        // ucnt 1 lists the single unplaced word, in lower case like the placed ones.
        QCOMPARE(Globals::ucnt, 1); // listed as unplaced once the layout is done
        QCOMPARE(Globals::ulist(1), u"counterrevolutionaries"_s);
    }

    // Both ways of leaving the dialog must behave alike.
    void cancelAndEscapeChangeNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelAndEscapeChangeNothing()
    {
        QFETCH(bool, escape);
        QVERIFY(writeEnglish(animals()));
        Globals::gsavecrossword = true;
        AutoDictWnd &window = fixture().open();
        QSignalSpy finished(&window, &QDialog::finished);
        // Escape is sent to a line edit, so the dialog itself handles it.
        if (escape)
            QTest::keyClick(window.EFMaxWords(), Qt::Key_Escape);
        else
            QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
        // The dialog finishes exactly once.
        QCOMPARE(finished.size(), 1);
        // built() stays false: no puzzle was built.
        QVERIFY(!window.built());
        // gsavecrossword stays true, as set before opening.
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(Globals::wcnt, 0);
        QCOMPARE(fixture().view.newfwCalls, 0);
        QTRY_VERIFY(fixture().window.isNull());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAutoDictWnd)
#include "TestAutoDictWnd.moc"
