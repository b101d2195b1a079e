/*
 * Tests for the print options window that drive it through its public accessors and check what it
 * shows and what it writes back into Globals. init resets Globals, installs a FakeDialogs and
 * shows a main widget to parent the window. cleanup closes any open window, waits until it is
 * deleted, then undoes the setup, so each test gets a fresh single instance. Most tests open the
 * window with open() and click on it directly. commandRoad goes through Printing::askPrintOptions
 * instead and queues its clicks with whenShown, so they run inside the modal run that call starts.
 */
#include "printing/PPrintWnd.h"
#include "printing/PrintOptions.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "texts/SelectAllField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class TestPPrintWnd final : public QObject
{
    Q_OBJECT

private:
    // Installed as the global dialog provider in init, and uninstalled in cleanup before it is
    // destroyed, so the global never points at a freed object.
    std::unique_ptr<FakeDialogs> m_dialogs;
    // Parent of the options window; cleanup resets it only after the window has been deleted.
    std::unique_ptr<QWidget> m_main;

    PPrintWnd *open()
    {
        // instance hands back the one shared window, so a second open within a test returns the
        // same window unless it was closed and deleted in between.
        PPrintWnd *window = PPrintWnd::instance(m_main.get());
        window->show();
        return window;
    }
    // Runs `user` on the window once the modal run has shown it.
    void whenShown(std::function<void(PPrintWnd *)> user)
    {
        // A zero-delay timer fires only when an event loop runs, which here is the modal run
        // started by askPrintOptions; the isOpen check fails the test if that run never showed the
        // window.
        QTimer::singleShot(0, this, [this, user] {
            QVERIFY(PPrintWnd::isOpen());
            user(PPrintWnd::instance(m_main.get()));
        });
    }
    // Radio buttons and check boxes take clicks on their mark and caption only.
    static void tick(QAbstractButton *button)
    {
        // An x of 6 lands on the indicator at the left edge, halfway down the button.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    static void waitGone()
    {
        // Closing deletes the window later, so posted DeferredDelete events are flushed to destroy
        // it before the next open or before its parent is reset.
        QTRY_VERIFY(!PPrintWnd::isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        // Every test starts from the default Globals, for example an empty Puzzletitle, which
        // emptyTitleBecomesTheDefault relies on.
        Globals::initialise();
        m_dialogs = std::make_unique<FakeDialogs>();
        Dialogs::install(m_dialogs.get());
        m_main = std::make_unique<QWidget>();
        m_main->resize(800, 600);
        m_main->show();
    }
    void cleanup()
    {
        // Order matters: the window goes before its parent, and the dialog provider is uninstalled
        // before the object it points to is freed.
        if (PPrintWnd::isOpen())
            PPrintWnd::instance(m_main.get())->close();
        waitGone();
        m_main.reset();
        Dialogs::install(nullptr);
        m_dialogs.reset();
        Globals::initialise();
    }

    void windowAndLabels()
    {
        PPrintWnd *window = open();
        QCOMPARE(window->windowTitle(), u"Printing Options"_s);
        // Size and the positions below are fixed numbers from the layout, so any move of a control
        // breaks this test.
        QCOMPARE(window->size(), QSize(563, 394));
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QVERIFY(window->OKBtn()->isDefault());
        // Controls sit where the design puts them, in window coordinates even inside a box.
        QCOMPARE(window->RadioButton14()->mapTo(window, QPoint()), QPoint(393, 297));
        QCOMPARE(window->CheckBox1()->mapTo(window, QPoint()), QPoint(38, 277));
        // The grid-style menu has three entries, and its index is the blackouts value (see
        // openingShowsTheOptions).
        QCOMPARE(window->PopupMenu1()->count(), 3);
        QCOMPARE(window->PopupMenu1()->itemText(2), u"Plain Grid"_s);
        // What nothing in the program shows stays hidden.
        QVERIFY(window->GroupBox2()->isHidden());
        QVERIFY(window->RadioButton3()->isHidden());
        QVERIFY(window->CheckBox5()->isHidden());
        QVERIFY(window->GroupBox1()->isVisible());
        QVERIFY(window->GroupBox3()->isVisible());
    }

    void openingShowsTheOptions_data()
    {
        QTest::addColumn<qint64>("phints");
        QTest::addColumn<qint64>("blackouts");
        QTest::addColumn<QString>("checked");
        // phints picks the checked radio button (0 gives RadioButton14, 1 gives RadioButton1, 2
        // gives RadioButton2), and blackouts picks the menu index.
        QTest::newRow("no hint, drop shadow") << qint64(0) << qint64(0) << u"RadioButton14"_s;
        QTest::newRow("first letter, plain grid") << qint64(1) << qint64(2) << u"RadioButton1"_s;
        QTest::newRow("vowels, blackouts") << qint64(2) << qint64(1) << u"RadioButton2"_s;
    }
    void openingShowsTheOptions()
    {
        QFETCH(qint64, phints);
        QFETCH(qint64, blackouts);
        QFETCH(QString, checked);
        Globals::phints = phints;
        Globals::blackouts = blackouts;
        // These four are set opposite to what opening puts there, so the checks below show that
        // opening overwrites them: border false, clues true, worksheet 1, word list type 1.
        Globals::printborder = true;
        Globals::printclues = false;
        Globals::worksheet = 0;
        Globals::wordlisttype = 3;
        Globals::Puzzletitle = u"Birds"_s;
        Globals::instructions = u"Solve it."_s;
        PPrintWnd *window = open();
        const auto radios = window->GroupBox1()->findChildren<QRadioButton *>();
        // Exactly one radio button in the group is checked, the one the row names.
        for (const QRadioButton *radio : radios)
            QCOMPARE(radio->isChecked(), radio->objectName() == checked);
        QCOMPARE(window->PopupMenu1()->currentIndex(), int(blackouts));
        // Opening shows hints and grid style from Globals without changing them.
        QCOMPARE(Globals::blackouts, blackouts);
        QCOMPARE(Globals::phints, phints);
        // Clues and Border start from the design at every opening, and so do their options.
        QVERIFY(window->CheckBox3()->isChecked());
        QVERIFY(!window->CheckBox1()->isChecked());
        QVERIFY(Globals::printclues);
        QVERIFY(!Globals::printborder);
        QCOMPARE(Globals::worksheet, qint64(1));
        QCOMPARE(Globals::wordlisttype, qint64(1));
        QCOMPARE(window->EditField1()->text(), u"Birds"_s);
        QCOMPARE(window->EditField2()->text(), u"Solve it."_s);
    }

    void emptyTitleBecomesTheDefault()
    {
        PPrintWnd *window = open();
        // With an empty Puzzletitle, opening both shows the default title and stores it at once,
        // so even a later Escape keeps it.
        QCOMPARE(window->EditField1()->text(), u"Dodadadur Iziziv Game"_s);
        QCOMPARE(Globals::Puzzletitle, u"Dodadadur Iziziv Game"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(Globals::Puzzletitle, u"Dodadadur Iziziv Game"_s);
    }

    void okStoresTheTextsAsTyped()
    {
        Globals::Puzzletitle = u"Birds"_s;
        // Seeded with "Cancel" so that the test can see OK clear it to an empty string.
        Globals::ButtonPressed = u"Cancel"_s;
        PPrintWnd *window = open();
        window->EditField1()->clear();
        window->EditField2()->setText(u"Only the long words."_s);
        QTest::mouseClick(window->OKBtn(), Qt::LeftButton);
        QCOMPARE(Globals::ButtonPressed, QString());
        // OK stores an emptied title as empty, not as the default.
        QCOMPARE(Globals::Puzzletitle, QString());
        QCOMPARE(Globals::instructions, u"Only the long words."_s);
        waitGone();
        // The emptied title shows the default at the next opening.
        QCOMPARE(open()->EditField1()->text(), u"Dodadadur Iziziv Game"_s);
    }

    void returnIsOkAndEscapeCloseBoxAreCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("pressed");
        // Return reaches the default OK button from inside the edit field; only OK leaves
        // ButtonPressed empty, and every other way sets "Cancel".
        QTest::newRow("Return") << u"return"_s << QString();
        QTest::newRow("Escape") << u"escape"_s << u"Cancel"_s;
        QTest::newRow("close box") << u"close"_s << u"Cancel"_s;
        QTest::newRow("Cancel") << u"cancel"_s << u"Cancel"_s;
    }
    void returnIsOkAndEscapeCloseBoxAreCancel()
    {
        QFETCH(QString, how);
        QFETCH(QString, pressed);
        Globals::Puzzletitle = u"Birds"_s;
        Globals::ButtonPressed = u"something"_s;
        PPrintWnd *window = open();
        // The typed words are appended to "Birds", and only OK stores them: Return gives "Birds
        // and bees", while Escape leaves "Birds".
        QTest::keyClicks(window->EditField1(), u" and bees"_s);
        if (how == u"return"_s)
            QTest::keyClick(window->EditField1(), Qt::Key_Return);
        else if (how == u"escape"_s)
            QTest::keyClick(window->EditField1(), Qt::Key_Escape);
        else if (how == u"close"_s)
            window->close();
        else
            QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
        waitGone();
        QCOMPARE(Globals::ButtonPressed, pressed);
        QCOMPARE(Globals::Puzzletitle, pressed.isEmpty() ? u"Birds and bees"_s : u"Birds"_s);
    }

    void optionsPersistThroughCancel()
    {
        PPrintWnd *window = open();
        // Each click below writes its option straight into Globals, before any OK or Cancel.
        tick(window->RadioButton2());
        window->PopupMenu1()->setCurrentIndex(1);
        tick(window->CheckBox1());
        tick(window->CheckBox3());
        // Each option is stored the moment it is chosen.
        QCOMPARE(Globals::phints, qint64(2));
        QCOMPARE(Globals::blackouts, qint64(1));
        QVERIFY(Globals::printborder);
        QVERIFY(!Globals::printclues);
        QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
        waitGone();
        // Cancelled: the chosen options stay until the next opening...
        QCOMPARE(Globals::phints, qint64(2));
        QCOMPARE(Globals::blackouts, qint64(1));
        QVERIFY(Globals::printborder);
        // ...which shows hints and grid style again, and resets Border and Clues.
        window = open();
        QVERIFY(window->RadioButton2()->isChecked());
        QCOMPARE(window->PopupMenu1()->currentIndex(), 1);
        QVERIFY(!window->CheckBox1()->isChecked());
        QVERIFY(window->CheckBox3()->isChecked());
        QVERIFY(!Globals::printborder);
        QVERIFY(Globals::printclues);
        // After reopening, a click still stores its option at once.
        tick(window->RadioButton14());
        QCOMPARE(Globals::phints, qint64(0));
    }

    void everyKeyReachesTheTitle()
    {
        PPrintWnd *window = open();
        window->EditField1()->clear();
        // Dashes, spaces, quotes and other punctuation all reach the field; Backspace removes the
        // last quote.
        QTest::keyClicks(window->EditField1(), u"A-b c!%&*<>\"'"_s);
        QTest::keyClick(window->EditField1(), Qt::Key_Backspace);
        QCOMPARE(window->EditField1()->text(), u"A-b c!%&*<>\""_s);
        // The key handler returns false for a plain letter.
        QVERIFY(!window->EditField1_KeyDown(u"a"_s));
    }

    void oneWindowAtATime()
    {
        PPrintWnd *first = open();
        QCOMPARE(PPrintWnd::instance(m_main.get()), first);
        QTest::mouseClick(first->CancelBtn(), Qt::LeftButton);
        // The window reports closed as soon as Cancel is clicked, but it is deleted later, so the
        // guarded pointer is polled until it clears.
        QVERIFY(!PPrintWnd::isOpen());
        QPointer<PPrintWnd> gone(first);
        QTRY_VERIFY(gone.isNull());
    }

    // The print commands' road: what a cancel gives back, what OK keeps.
    void commandRoad_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("withTitle");
        QTest::addColumn<bool>("printed");
        // withTitle decides whether askPrintOptions is given a title; printed is the result
        // expected from it.
        QTest::newRow("menu, OK") << u"ok"_s << false << true;
        QTest::newRow("menu, Cancel") << u"cancel"_s << false << false;
        QTest::newRow("toolbar, OK") << u"ok"_s << true << true;
        QTest::newRow("toolbar, close box") << u"close"_s << true << false;
        QTest::newRow("toolbar, Escape") << u"escape"_s << true << false;
    }
    void commandRoad()
    {
        QFETCH(QString, how);
        QFETCH(bool, withTitle);
        QFETCH(bool, printed);
        Globals::worksheet = 0;
        Globals::Puzzletitle = u"Birds"_s;
        Globals::instructions = u"The author's own."_s;
        // A window left by an earlier OK must not decide for this one.
        Globals::ButtonPressed = QString();
        QString shownTitle, shownInstructions;
        qint64 shownKind = -1;
        // Captures by reference, which is fine because the callback runs inside the modal run,
        // before askPrintOptions returns and the locals go away.
        whenShown([&](PPrintWnd *window) {
            shownTitle = window->EditField1()->text();
            shownInstructions = window->EditField2()->text();
            shownKind = Globals::worksheet;
            // Choosing the first-letter hint sets phints to 1, and that value survives every
            // outcome, as checked below.
            tick(window->RadioButton1());
            if (how == u"ok"_s)
                QTest::mouseClick(window->OKBtn(), Qt::LeftButton);
            else if (how == u"cancel"_s)
                QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
            else if (how == u"escape"_s)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
        });
        // Shows the window modally with the given instructions and an optional title that replaces
        // Puzzletitle in the field; it returns true only when OK was clicked.
        const bool confirmed = Printing::askPrintOptions(
            m_main.get(), u"Fill it in."_s,
            withTitle ? std::optional<QString>(u"Crossword Quorlin Player"_s) : std::nullopt);
        QCOMPARE(confirmed, printed);
        // While the window was shown, worksheet read 1, although it was 0 before the call.
        QCOMPARE(shownKind, qint64(1));
        QCOMPARE(shownTitle, withTitle ? u"Crossword Quorlin Player"_s : u"Birds"_s);
        QCOMPARE(shownInstructions, u"Fill it in."_s);
        QCOMPARE(Globals::phints, qint64(1));
        // OK keeps worksheet, title and instructions as shown; every other way restores the three
        // values held before the call, but phints keeps its change.
        if (printed) {
            QCOMPARE(Globals::worksheet, qint64(1));
            QCOMPARE(Globals::Puzzletitle, shownTitle);
            QCOMPARE(Globals::instructions, u"Fill it in."_s);
        } else {
            QCOMPARE(Globals::worksheet, qint64(0));
            QCOMPARE(Globals::Puzzletitle, u"Birds"_s);
            QCOMPARE(Globals::instructions, u"The author's own."_s);
        }
    }
};

QTEST_MAIN(TestPPrintWnd)
#include "TestPPrintWnd.moc"
