/*
 * Drives the player window's second toolbar through its real actions, while FakeDialogs answers
 * every message box and file dialog. Each test slot starts in init with the fixture set up, a new
 * FakeDialogs and the window shown and active, and cleanup tears the fixture down before dropping
 * the fakes. The tests share global state in Globals (gsavecrossword, pletter, currentfile and the
 * timer fields): they set it before a click and check it after. An answer must be queued on
 * m_dialogs before the click that raises the box it answers.
 */
#include "WindowFixture.h"
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/Toolbar2.h"
#include "autobuild/AutoDictWnd.h"
#include "printing/PPrintWnd.h"
#include "support/FakeDialogs.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The toolbar's items and commands on the real window, boxes answered by the fake dialogs.
class TestToolbarCommands final : public QObject
{
    Q_OBJECT

private:
    // Made new for each test, so shown() and fileDialogs() hold only that test's boxes, and counts
    // such as size() == 1 depend on that.
    std::unique_ptr<FakeDialogs> m_dialogs;
    // Points at the window singleton, which the fixture owns; it is set again in each init.
    PlayerWnd *m_window = nullptr;

    // Finds the action by object name among Toolbar21's children and returns null when there is
    // none, which items checks with QVERIFY.
    QAction *item(const QString &name) { return m_window->Toolbar21()->findChild<QAction *>(name); }
    // Clicks the item's button, as the user does.
    void click(const QString &name) { WindowFixture::clickTool(*m_window, name); }
    // Names the file Small.qlwtext so the window title has a file name to show. The tests that
    // follow rely on the typed "cat" leaving "C" at pletter(1, 1).
    void loadAndType()
    {
        WindowFixture::loadSmallPuzzle();
        Globals::currentfile = u"Small.qlwtext"_s;
        m_window->showclues();
        QTest::keyClicks(m_window->AcrossLBox(), "cat");
    }

    // New's own window, closed without building a puzzle.
    void cancelNewPuzzle()
    {
        // The guard skips the Open case, where no New window was shown.
        if (AutoDictWnd::isOpen())
            AutoDictWnd::instance(m_window)->CancelButton()->click();
    }

private slots:
    // Waits for the window to become active before any test clicks or types into it.
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    // Each row pairs an action's object name with the caption and tooltip it must carry.
    void items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("New") << u"NewXW"_s << u"New"_s << u"Create a new puzzle from Dictionary"_s;
        QTest::newRow("Open") << u"OpenTool"_s << u"Open"_s << u"Open a Crossword"_s;
        QTest::newRow("Save") << u"SaveTool"_s << u"Save"_s << u"Save the Crossword"_s;
        QTest::newRow("Mark") << u"MarkTool"_s << u"Mark"_s << u"Mark the Crossword"_s;
        QTest::newRow("Clear Word")
            << u"ClearWordTool"_s << u"Clear Word"_s << u"Clear Current Word"_s;
        QTest::newRow("Clear All") << u"ClearAllTool"_s << u"Clear All"_s << u"Clear All Answers"_s;
        QTest::newRow("Timer On") << u"TimerOnTool"_s << u"Timer On"_s << u"Turn Timer On"_s;
        QTest::newRow("Timer Off") << u"TimerOffTool"_s << u"Timer Off"_s << u"Turn Timer Off"_s;
        QTest::newRow("Print") << u"PrintTool"_s << u"Print"_s << u"Print your Crossword"_s;
        QTest::newRow("Remove Image") << u"RemoveGraphicTool"_s << u"Remove Image"_s
                                      << u"Remove the picture from background"_s;
    }
    // Runs with no puzzle loaded, so every item must be enabled even then; the commands refuse for
    // themselves when run, as puzzleCommandsNeedAPuzzleFirst checks.
    void items()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QAction *action = item(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->toolTip(), tooltip);
        QVERIFY(!action->icon().isNull());
        QVERIFY(action->isEnabled());
    }

    void puzzleCommandsNeedAPuzzleFirst_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"MarkTool", "TimerOnTool", "TimerOffTool", "ClearAllTool",
                                 "ClearWordTool", "PrintTool"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // The saved flag is set to true first, to prove the refusal leaves it alone. The check on the
    // timer and starttimer shows that a refused Timer On starts no clock.
    void puzzleCommandsNeedAPuzzleFirst()
    {
        QFETCH(QString, name);
        const QString title = m_window->windowTitle();
        Globals::gsavecrossword = true;
        click(name);
        QCOMPARE(m_dialogs->shown().size(), 1); // no confirmation follows
        QCOMPARE(m_dialogs->shown()[0].text, u"File Error"_s);
        QCOMPARE(m_dialogs->shown()[0].informativeText, u"You need to load a puzzle first!"_s);
        QCOMPARE(m_dialogs->shown()[0].buttons, QStringList{u"OK"_s});
        QVERIFY(!m_window->Timer1()->isActive());
        QVERIFY(!m_window->starttimer);
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(m_window->windowTitle(), title);
    }

    // Only "&Ok" goes on: Cancel, Escape and the close box leave everything as it was.
    void confirmations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("Clear All")
            << u"ClearAllTool"_s << u"Are you sure you want to clear all your answers?"_s
            << u"This cannot be undone."_s;
        QTest::newRow("Clear Word")
            << u"ClearWordTool"_s << u"Are you sure you want to clear the current word?"_s
            << QString();
        QTest::newRow("Timer On") << u"TimerOnTool"_s
                                  << u"Are you sure you want to race the clock?"_s
                                  << u"The time will appear in the Window Title."_s;
        QTest::newRow("Timer Off")
            << u"TimerOffTool"_s << u"Are you sure you want to cancel the timer?"_s << QString();
        QTest::newRow("Mark")
            << u"MarkTool"_s << u"Would you like to check your answers?"_s
            << u"The printed report will show the incorrect answers for review."_s;
    }
    // Tries three refusals in turn: the Cancel button, Escape, and an empty answer for the close
    // box. cancelButton 1 is the index of "Cancel" in the button list. Each pass must leave the
    // letters, the saved flag, the timer and the title unchanged, so the loop also shows that
    // refusals do not build up.
    void confirmations()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        loadAndType();
        Globals::gsavecrossword = true;
        const QString title = m_window->windowTitle();
        for (const QString &answer : {u"Cancel"_s, FakeDialogs::kEscape, QString()}) {
            m_dialogs->answer(answer);
            click(name);
            const MessageSpec &box = m_dialogs->shown().constLast();
            QCOMPARE(box.text, message);
            QCOMPARE(box.informativeText, explanation);
            QCOMPARE(box.buttons, QStringList({u"&Ok"_s, u"Cancel"_s}));
            QCOMPARE(box.cancelButton, 1);
            QCOMPARE(box.modality, MessageSpec::Modality::Window);
            QCOMPARE(box.parent, m_window);
            QCOMPARE(Globals::pletter(1, 1), u"C"_s);
            QVERIFY(Globals::gsavecrossword);
            QVERIFY(!m_window->Timer1()->isActive());
            QCOMPARE(m_window->windowTitle(), title);
        }
    }

    // Types "cat" in the first across word, moves down and types "wre" into the next word, then
    // goes back to row 0 and types "c". Clear Word empties (1, 1) to (3, 1) but keeps the "W" at
    // (1, 3), and it resets letterlength to 0, so the next "d" lands on the word's first cell.
    // Clear All then empties everything and sets playpick back to 1. Both clears mark the answers
    // unsaved.
    void clearWordAndClearAll()
    {
        loadAndType();
        QTest::keyClick(m_window->AcrossLBox(), Qt::Key_Down);
        QTest::keyClicks(m_window->AcrossLBox(), "wre");
        m_window->AcrossLBox()->selectRowByCode(0);
        QTest::keyClicks(m_window->AcrossLBox(), "c");
        Globals::gsavecrossword = true;
        m_dialogs->answer(u"&Ok"_s);
        click(u"ClearWordTool"_s);
        QCOMPARE(Globals::pletter(1, 1), QString());
        QCOMPARE(Globals::pletter(3, 1), QString());
        QCOMPARE(Globals::pletter(1, 3), u"W"_s);
        QCOMPARE(m_window->letterlength, 0);
        QVERIFY(!Globals::gsavecrossword);
        QTest::keyClicks(m_window->AcrossLBox(), "d"); // the word's first cell again
        QCOMPARE(Globals::pletter(1, 1), u"D"_s);

        Globals::gsavecrossword = true;
        m_dialogs->answer(u"&Ok"_s);
        click(u"ClearAllTool"_s);
        QCOMPARE(Globals::pletter(1, 1), QString());
        QCOMPARE(Globals::pletter(1, 3), QString());
        QCOMPARE(m_window->playpick, 1);
        QVERIFY(!Globals::gsavecrossword);
    }

    // Calls Timer1_Action by hand instead of waiting for the 1000 ms interval. One tick after
    // starting reads 0:02 in both the title and gtime.
    void solveClock()
    {
        loadAndType();
        m_dialogs->answer(u"&Ok"_s);
        click(u"TimerOnTool"_s);
        QVERIFY(m_window->Timer1()->isActive());
        QCOMPARE(m_window->Timer1()->interval(), 1000);
        QVERIFY(m_window->starttimer);
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), u"Crossword Quorlin V7 Player - 0:02"_s);
        QCOMPARE(Globals::gtime, u"0:02"_s);

        m_dialogs->answer(u"&Ok"_s);
        click(u"TimerOnTool"_s); // a second press stops and resets the clock
        // After the second press the timer still runs, but its next tick shows "Timer Off" and
        // resets gtime.
        QVERIFY(m_window->Timer1()->isActive());
        m_window->Timer1_Action();
        QCOMPARE(m_window->windowTitle(), u"Crossword Quorlin V7 Player - Timer Off"_s);
        QCOMPARE(Globals::gtime, u"No Time Available"_s);

        m_dialogs->answer(u"&Ok"_s);
        click(u"TimerOnTool"_s);
        m_window->Timer1_Action();
        m_dialogs->answer(u"&Ok"_s);
        // Timer Off stops the timer, sets ptime to 0 and puts the file name back in the title.
        // gtime keeps its last reading.
        click(u"TimerOffTool"_s);
        QVERIFY(!m_window->Timer1()->isActive());
        QVERIFY(!m_window->starttimer);
        QCOMPARE(m_window->ptime, 0);
        QCOMPARE(m_window->windowTitle(), u"Crossword Quorlin Player V7 - Small.qlwtext"_s);
        QCOMPARE(Globals::gtime, u"0:02"_s);
    }

    // Two clicks, one with no puzzle and one with a puzzle flagged as saved; each must give only
    // the "Nothing to Save" box.
    void saveWithNothingToSave()
    {
        click(u"SaveTool"_s); // no puzzle
        loadAndType();
        Globals::gsavecrossword = true; // as right after a load
        click(u"SaveTool"_s);
        QCOMPARE(m_dialogs->shown().size(), 2);
        for (const MessageSpec &box : m_dialogs->shown()) {
            QCOMPARE(box.text, u"Save Error"_s);
            QCOMPARE(box.informativeText, u"Nothing to Save"_s);
        }
    }

    // No box answer is queued, so the only answer used is the file dialog's. The chosen name
    // becomes currentfile, and the flag becomes true.
    void saveWritesTheProgress()
    {
        loadAndType();
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Solved.qlptext"_s);
        m_dialogs->answerFile(file); // a puzzle file is saved as progress through the dialog
        click(u"SaveTool"_s);
        QVERIFY(QFile::exists(file));
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(Globals::currentfile, u"Solved.qlptext"_s);
    }

    // New and Open ask before they replace unsaved answers.
    void newAndOpenAskFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("New") << u"NewXW"_s << false;
        QTest::newRow("Open") << u"OpenTool"_s << true;
    }
    // The first pass cancels the three-button question, so no file dialog opens. The second pass
    // answers Don't Save: New opens its window and Open shows an empty file dialog, and either way
    // the old answers stay unsaved. The third pass starts with nothing to save, so no question is
    // added and shown() still holds two boxes.
    void newAndOpenAskFirst()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        Globals::dictbuild = true; // no word database is read here
        loadAndType();
        m_dialogs->answer(u"Cancel"_s);
        click(name);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].buttons,
                 QStringList({u"&Save"_s, u"Cancel"_s, u"&Don't Save"_s}));
        QVERIFY(m_dialogs->fileDialogs().isEmpty());
        QVERIFY(!Globals::gsavecrossword);

        // Not saved, and then nothing replaced them: the answers still count as unsaved.
        m_dialogs->answer(u"&Don't Save"_s);
        m_dialogs->answerFile(QString());
        click(name);
        QCOMPARE(AutoDictWnd::isOpen(), !opens);
        cancelNewPuzzle();
        QCOMPARE(m_dialogs->fileDialogs().size(), opens ? 1 : 0);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(Globals::pletter(1, 1), u"C"_s);

        Globals::gsavecrossword = true; // nothing to save: no question
        m_dialogs->answerFile(QString());
        click(name);
        cancelNewPuzzle();
        QCOMPARE(m_dialogs->shown().size(), 2);
    }

    void printCancelledKeepsThePuzzlesTexts()
    {
        loadAndType();
        Globals::Puzzletitle = u"Week 12"_s;
        Globals::instructions = u"Solve it."_s;
        Globals::worksheet = 4;
        // The zero-delay timer is queued before the click. It fires from the event loop while the
        // print window is up and presses that window's Cancel.
        QTimer::singleShot(0, this, [] { PPrintWnd::instance(nullptr)->CancelBtn()->click(); });
        click(u"PrintTool"_s);
        // The press is recorded in ButtonPressed, and the puzzle's title, instructions and
        // worksheet must come back unchanged.
        QCOMPARE(Globals::ButtonPressed, u"Cancel"_s);
        QCOMPARE(Globals::Puzzletitle, u"Week 12"_s);
        QCOMPARE(Globals::instructions, u"Solve it."_s);
        QCOMPARE(Globals::worksheet, 4);
    }

    // An unchanged cacheKey proves Buffpicture was not drawn again. With a picture set and newbmp
    // at 1, the removal clears both without asking and does not mark the puzzle unsaved.
    void removeImage()
    {
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        const qint64 drawn = Globals::Buffpicture.cacheKey();
        click(u"RemoveGraphicTool"_s); // no picture: nothing at all, not even a redraw
        QCOMPARE(Globals::Buffpicture.cacheKey(), drawn);

        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Globals::Clipart = picture;
        Globals::newbmp = 1;
        Globals::gsavecrossword = true;
        click(u"RemoveGraphicTool"_s);
        QVERIFY(Globals::Clipart.isNull());
        QCOMPARE(Globals::newbmp, 0);
        QVERIFY(Globals::gsavecrossword);
        QVERIFY(m_dialogs->shown().isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestToolbarCommands)
#include "TestToolbarCommands.moc"
