/*
 * Tests the answer-password rule and the password dialog built on it.
 * Solving::answerPasswordAccepted compares an entry, ignoring case, with the puzzle's password and
 * with a master password; the master password comes from an environment variable and defaults to
 * "ZOLT". PasswordWnd::instance keeps a single non-modal dialog per parent. A refused entry raises
 * an error box through FakeDialogs and leaves the dialog open. An accepted entry closes the dialog
 * first and then asks for confirmation, emitting solutionRevealConfirmed only on OK. init and
 * cleanup reset Globals, the fake dialogs, the parent window and the variable, so each test starts
 * with no dialog open.
 */
#include "puzzle/Globals.h"
#include "solving/AnswerPassword.h"
#include "solving/PasswordWnd.h"
#include "support/FakeDialogs.h"
#include "texts/SelectAllField.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestPasswordWnd final : public QObject
{
    Q_OBJECT

private:
    // Created anew in init, so shown() holds only the boxes raised by the current test.
    std::unique_ptr<FakeDialogs> m_dialogs;
    // The dialog's parent; cleanup resets it and then waits until no dialog is registered open.
    std::unique_ptr<QWidget> m_main;

    // instance hands back the dialog that is already open, so calling open twice yields the same
    // window.
    PasswordWnd *open()
    {
        PasswordWnd *dialog = PasswordWnd::instance(m_main.get());
        dialog->show();
        return dialog;
    }
    // A QPointer turns null once the dialog is deleted; QTRY_VERIFY keeps the event loop running
    // until that happens, so deferred deletion also passes, and a close that keeps the object
    // alive fails the test.
    static void closeAndDelete(QPointer<PasswordWnd> dialog)
    {
        if (dialog)
            dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

private slots:
    void init()
    {
        Globals::initialise();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_main = std::make_unique<QWidget>();
        m_main->resize(800, 600);
        m_main->show();
        // With the variable unset, masterPassword falls back to its default, which
        // masterPasswordIsASetting checks first.
        qunsetenv(Solving::kMasterPasswordVariable);
    }
    void cleanup()
    {
        // The dialog is closed and watched to deletion before its parent goes.
        if (PasswordWnd::isOpen())
            closeAndDelete(PasswordWnd::instance(m_main.get()));
        m_main.reset();
        QTRY_VERIFY(!PasswordWnd::isOpen());
        // The fake is uninstalled only after the dialog is gone, so it stays the dialog provider
        // for the dialog's whole life.
        m_dialogs.reset();
        qunsetenv(Solving::kMasterPasswordVariable);
        Globals::initialise();
    }

    // An empty entry is refused even when the puzzle password is also empty, so empty never
    // matches empty. The master password is accepted in either case, with or without a puzzle
    // password.
    void accepted_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("puzzlePassword");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("puzzle's password") << u"Teacher"_s << u"Teacher"_s << true;
        QTest::newRow("in the other case") << u"tEACHER"_s << u"Teacher"_s << true;
        QTest::newRow("wrong") << u"Teach"_s << u"Teacher"_s << false;
        QTest::newRow("empty, no puzzle password") << QString() << QString() << false;
        QTest::newRow("empty entry") << QString() << u"Teacher"_s << false;
        QTest::newRow("master") << u"ZOLT"_s << u"Teacher"_s << true;
        QTest::newRow("master in lower case, no puzzle password") << u"zolt"_s << QString() << true;
    }
    void accepted()
    {
        QFETCH(QString, entry);
        QFETCH(QString, puzzlePassword);
        QFETCH(bool, accepted);
        // The master password is passed in, so the rule itself reads no setting.
        QCOMPARE(Solving::answerPasswordAccepted(entry, puzzlePassword, Solving::masterPassword()),
                 accepted);
    }

    // The variable overrides the default: once it is set to "Owl7", "OWL7" is accepted and "ZOLT"
    // is not. Setting it empty gives an empty master password, and then even "ZOLT" is refused.
    void masterPasswordIsASetting()
    {
        QCOMPARE(Solving::masterPassword(), u"ZOLT"_s);
        qputenv(Solving::kMasterPasswordVariable, "Owl7");
        QCOMPARE(Solving::masterPassword(), u"Owl7"_s);
        QVERIFY(Solving::answerPasswordAccepted(u"OWL7"_s, QString(), Solving::masterPassword()));
        QVERIFY(!Solving::answerPasswordAccepted(u"ZOLT"_s, QString(), Solving::masterPassword()));
        qputenv(Solving::kMasterPasswordVariable, "");
        QCOMPARE(Solving::masterPassword(), QString()); // set but empty: none accepted
        QVERIFY(!Solving::answerPasswordAccepted(u"ZOLT"_s, QString(), Solving::masterPassword()));
    }

    void design()
    {
        PasswordWnd *dialog = open();
        QCOMPARE(dialog->windowTitle(), u"Password Request"_s);
        // A fixed size: the minimum equals the maximum.
        QCOMPARE(dialog->size(), QSize(361, 112));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->StaticText1()->text(), u"Password:"_s);
        QCOMPARE(dialog->PushButton1()->text(), u"OK"_s);
        QCOMPARE(dialog->PushButton2()->text(), u"Cancel"_s);
        QCOMPARE(dialog->PasswordEF()->geometry(), QRect(171, 30, 170, 22));
        QVERIFY(dialog->PushButton1()->isDefault());
        QCOMPARE(dialog->PasswordEF()->echoMode(), QLineEdit::Password);
        QVERIFY(dialog->PasswordEF()->text().isEmpty());
        QCOMPARE(PasswordWnd::instance(m_main.get()), dialog); // one dialog at a time
    }

    void refusedEntryStaysOpenEmptyAndFocused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("empty, no puzzle password") << QString();
        QTest::newRow("wrong") << u"guess"_s;
    }
    // A refused entry raises one window-modal "Password Error" box with only OK, then clears the
    // field and returns focus to it. No reveal is emitted.
    void refusedEntryStaysOpenEmptyAndFocused()
    {
        QFETCH(QString, entry);
        QPointer<PasswordWnd> dialog = open();
        // Waiting for activation makes the later focus check meaningful. QTRY_VERIFY is used there
        // because focus comes back through the event loop.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QSignalSpy reveals(dialog.data(), &PasswordWnd::solutionRevealConfirmed);
        dialog->PasswordEF()->setText(entry);
        dialog->PushButton1()->click();
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, u"Password Error"_s);
        QCOMPARE(m_dialogs->shown()[0].informativeText,
                 u"That password is incorrect. Try again or ask your Teacher."_s);
        QCOMPARE(m_dialogs->shown()[0].buttons, QStringList{u"OK"_s});
        QCOMPARE(m_dialogs->shown()[0].modality, MessageSpec::Modality::Window);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->PasswordEF()->text().isEmpty());
        QTRY_VERIFY(dialog->PasswordEF()->hasFocus());
        QCOMPARE(reveals.size(), 0);
    }

    void acceptedEntryAsksBeforeRevealing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("reveals");
        QTest::newRow("OK") << u"OK"_s << 1;
        QTest::newRow("Cancel") << u"Cancel"_s << 0;
        QTest::newRow("closed") << QString() << 0;
    }
    // The answer is queued before the click because FakeDialogs takes the next queued caption at
    // ask time. The empty caption in the "closed" row matches no button, so ask returns -1, as a
    // dismissed box does. Only "OK" emits the signal.
    void acceptedEntryAsksBeforeRevealing()
    {
        QFETCH(QString, answer);
        QFETCH(int, reveals);
        // The lower-case entry "teacher" matches "Teacher" because case is ignored.
        Globals::Playerpassword = u"Teacher"_s;
        QPointer<PasswordWnd> dialog = open();
        QSignalSpy spy(dialog.data(), &PasswordWnd::solutionRevealConfirmed);
        m_dialogs->answer(answer);
        dialog->PasswordEF()->setText(u"teacher"_s);
        dialog->PushButton1()->click();
        QCOMPARE(spy.size(), reveals);
        const MessageSpec &box = m_dialogs->shown().constLast();
        QCOMPARE(box.text, u"Password Request"_s);
        QCOMPARE(box.informativeText,
                 u"The answers will appear briefly then be erased. Your overall score will be "
                 "reduced by an additional 5% each peek."_s);
        QCOMPARE(box.buttons, QStringList({u"OK"_s, u"Cancel"_s}));
        QCOMPARE(box.modality, MessageSpec::Modality::Application);
        // The dialog closed before it asked, and is gone; the next opening starts empty.
        QTRY_VERIFY(dialog.isNull());
        // A new instance is created after deletion, so its field starts empty.
        QVERIFY(open()->PasswordEF()->text().isEmpty());
    }

    // Return triggers the default OK button, and the master password "zolt" is accepted. Escape
    // only closes the dialog, so the count of shown boxes stays at the one confirmation from the
    // first half.
    void returnPressesOkAndEscapeCancels()
    {
        QPointer<PasswordWnd> dialog = open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QSignalSpy spy(dialog.data(), &PasswordWnd::solutionRevealConfirmed);
        m_dialogs->answer(u"OK"_s);
        QTest::keyClicks(dialog->PasswordEF(), "zolt");
        QTest::keyClick(dialog->PasswordEF(), Qt::Key_Return);
        QCOMPARE(spy.size(), 1);
        QTRY_VERIFY(dialog.isNull());

        dialog = open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClicks(dialog->PasswordEF(), "zolt");
        QTest::keyClick(dialog->PasswordEF(), Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_dialogs->shown().size(), 1); // Escape asked nothing
    }

    // Cancel closes and deletes the dialog without raising any box.
    void cancelButtonCloses()
    {
        QPointer<PasswordWnd> dialog = open();
        dialog->PushButton2()->click();
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(m_dialogs->shown().isEmpty());
    }
};

QTEST_MAIN(TestPasswordWnd)
#include "TestPasswordWnd.moc"
