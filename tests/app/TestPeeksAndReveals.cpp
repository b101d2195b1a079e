#include "WindowFixture.h"
#include "app/ClueListBox.h"
#include "solving/PasswordWnd.h"
#include "support/FakeDialogs.h"
#include "texts/SelectAllField.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Peeks, the solution reveal behind the answer password, the end of a reveal and letter case,
// through the real window's menu items and handlers.
class TestPeeksAndReveals final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    PlayerWnd *m_window = nullptr;

    void load()
    {
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        Globals::gsavecrossword = true;
    }
    void verifyRevealRunning()
    {
        QVERIFY(m_window->Timer2()->isActive());
        QVERIFY(m_window->Timer2()->isSingleShot());
        QCOMPARE(m_window->Timer2()->interval(), 4000);
    }

private slots:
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
        if (PasswordWnd::isOpen())
            PasswordWnd::instance(m_window)->close();
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    void peeksNeedAPuzzle_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("first letter") << u"OptionsShowFirstLetter"_s;
        QTest::newRow("vowels") << u"OptionsShowVowels"_s;
        QTest::newRow("answers") << u"OptionsShowAnswers"_s;
    }
    void peeksNeedAPuzzle()
    {
        QFETCH(QString, handler);
        QVERIFY(m_window->runMenuHandler(handler));
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, u"Error Alert"_s);
        QCOMPARE(m_dialogs->shown()[0].informativeText, u"Load a puzzle or select NEW!"_s);
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(m_window->Hintcnt1()->text(), u"0"_s);
        QVERIFY(!m_window->Timer2()->isActive());
        QVERIFY(!PasswordWnd::isOpen());
    }

    void peekFromTheMenu()
    {
        load();
        m_dialogs->answer(u"Cancel"_s);
        m_window->OptionsShowVowels()->trigger();
        QCOMPARE(m_window->Hintcnt1()->text(), u"0"_s);
        QVERIFY(!m_window->Timer2()->isActive());
        m_dialogs->answer(FakeDialogs::kEscape); // Escape and the close box answer Cancel
        m_window->OptionsShowFirstLetter()->trigger();
        QCOMPARE(m_window->Hintcnt1()->text(), u"0"_s);
        QVERIFY(!m_window->Timer2()->isActive());
        const MessageSpec &box = m_dialogs->shown().constLast();
        QCOMPARE(box.buttons.value(box.cancelButton), u"Cancel"_s);

        m_dialogs->answer(u"OK"_s);
        m_window->OptionsShowFirstLetter()->trigger();
        QCOMPARE(Globals::hints, 1);
        QCOMPARE(m_window->Hintcnt1()->text(), u"1"_s);
        verifyRevealRunning();
        m_dialogs->answer(u"OK"_s);
        m_window->OptionsShowVowels()->trigger();
        QCOMPARE(Globals::hints, 2);
        QCOMPARE(m_window->Hintcnt1()->text(), u"2"_s);
        QVERIFY(Globals::gsavecrossword); // peeks are no answers

        const qint64 drawn = Globals::Buffpicture.cacheKey();
        m_window->Timer2_Action(); // four seconds later
        QCOMPARE(Globals::hints, 0);
        QVERIFY(!m_window->Timer2()->isActive());
        QVERIFY(Globals::Buffpicture.cacheKey() != drawn);
        QCOMPARE(Globals::peeks, 2);
    }

    // Tab to the other list while a first-letter hint shows: the deselection ends the hint with
    // "Select a clue first"; after the box the entered list's remembered row is current and no
    // hint is drawn, also when the four seconds end while the box is open.
    void hintInterruptedByTheOtherList_data()
    {
        QTest::addColumn<bool>("revealEndsDuringBox");
        QTest::newRow("box closed first") << false;
        QTest::newRow("reveal ends during the box") << true;
    }
    void hintInterruptedByTheOtherList()
    {
        QFETCH(bool, revealEndsDuringBox);
        load();
        ClueListBox *across = m_window->AcrossLBox();
        ClueListBox *down = m_window->DownLBox();
        m_window->drow = 1; // 2 Down, TEE, starting at (3,1)
        across->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(across->hasFocus());
        across->selectRowByCode(0);
        m_dialogs->answer(u"OK"_s);
        m_window->OptionsShowFirstLetter()->trigger();
        QCOMPARE(Globals::hints, 1);

        m_dialogs.reset(); // Qt's own box, which takes the keyboard while it is open
        QStringList boxes;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes.append(box->text());
            if (revealEndsDuringBox)
                m_window->Timer2_Action();
            box->buttons().constFirst()->click();
        });
        closer.start();
        QTest::keyClick(across, Qt::Key_Tab);
        QTRY_COMPARE(boxes, QStringList{u"Select a clue first"_s});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        m_window->activateWindow(); // the window manager's part once the box has gone
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY(down->hasFocus());
        QTest::qWait(50); // any late focus or reveal event
        closer.stop();
        QCOMPARE(boxes.size(), 1);

        QCOMPARE(Globals::hints, 0);
        QCOMPARE(across->selectedRow(), -1);
        QCOMPARE(down->selectedRow(), 1);
        QCOMPARE(m_window->playpick, 4);
        QVERIFY(!m_window->CurrentClueEF()->text().isEmpty());
        // What shows is the grid without a hint: a fresh redraw changes nothing.
        const QImage shown = Globals::Buffpicture.copy();
        m_window->drawgrid();
        QCOMPARE(Globals::Buffpicture, shown);
        QTest::keyClicks(down, "x");
        QCOMPARE(Globals::pletter(3, 1), u"X"_s);
    }

    void firstLetterWithNoWordSelected()
    {
        load();
        m_window->AcrossLBox()->selectRowByCode(-1);
        QCOMPARE(m_window->playpick, 0);
        m_dialogs->answer(u"OK"_s);
        m_window->OptionsShowFirstLetter()->trigger();
        QTRY_COMPARE(m_dialogs->shown().size(), 2);
        QCOMPARE(m_dialogs->shown()[1].kind, MessageSpec::Kind::Plain);
        QCOMPARE(m_dialogs->shown()[1].text, u"Select a clue first"_s);
        QCOMPARE(Globals::hints, 0); // no hint to show
        QCOMPARE(Globals::peeks, 1); // but the peek counts
        QCOMPARE(m_window->Hintcnt1()->text(), u"1"_s);
        verifyRevealRunning();
        m_window->Timer2_Action();
        QCOMPARE(m_dialogs->shown().size(), 2);
    }

    void solutionBehindTheAnswerPassword()
    {
        load();
        Globals::Playerpassword = u"Owl"_s;
        QVERIFY(m_window->runMenuHandler(u"OptionsShowAnswers"_s));
        QVERIFY(PasswordWnd::isOpen());
        PasswordWnd *dialog = PasswordWnd::instance(m_window);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), m_window);
        QCOMPARE(m_window->_OptionsShowAnswers_Action(), true); // the same dialog, to the front
        QCOMPARE(PasswordWnd::instance(m_window), dialog);

        dialog->PasswordEF()->setText(u"owl"_s);
        m_dialogs->answer(u"OK"_s);
        dialog->PushButton1()->click();
        QCOMPARE(m_window->showsolution, 1);
        QCOMPARE(Globals::peeks, 1);
        QCOMPARE(m_window->Hintcnt1()->text(), u"1"_s);
        verifyRevealRunning();
        m_window->Timer2_Action();
        QCOMPARE(m_window->showsolution, 0);

        // Accepted, then declined: nothing shows and nothing is counted.
        QTRY_VERIFY(!PasswordWnd::isOpen());
        m_window->runMenuHandler(u"OptionsShowAnswers"_s);
        dialog = PasswordWnd::instance(m_window);
        dialog->PasswordEF()->setText(u"OWL"_s);
        m_dialogs->answer(u"Cancel"_s);
        dialog->PushButton1()->click();
        QCOMPARE(m_window->showsolution, 0);
        QCOMPARE(m_window->Hintcnt1()->text(), u"1"_s);
        QVERIFY(!m_window->Timer2()->isActive());
    }

    void hiddenShowAnswersButtonRevealsUncounted()
    {
        load();
        m_window->ShowAnswersBtn_Action();
        QCOMPARE(m_window->showsolution, 1);
        verifyRevealRunning();
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(m_window->Hintcnt1()->text(), u"0"_s);
        QVERIFY(!m_window->ShowAnswersBtn()->isVisible());
    }

    void letterCase()
    {
        m_window->LettercaseLowercase()->trigger(); // no puzzle: nothing at all
        QCOMPARE(m_window->plettercase, 1);
        load();
        QTest::keyClicks(m_window->AcrossLBox(), "ca");
        Globals::gsavecrossword = true;
        m_window->LettercaseLowercase()->trigger();
        QCOMPARE(m_window->plettercase, 0);
        QCOMPARE(Globals::pletter(1, 1), u"c"_s);
        QCOMPARE(Globals::pletter(2, 1), u"a"_s);
        QVERIFY(Globals::gsavecrossword); // a change of case changes no answer
        QTest::keyClicks(m_window->AcrossLBox(), "T");
        QCOMPARE(Globals::pletter(3, 1), u"t"_s);
        Globals::gsavecrossword = true;
        m_window->LettercaseUppercase()->trigger();
        QCOMPARE(Globals::pletter(1, 1), u"C"_s);
        QCOMPARE(Globals::pletter(3, 1), u"T"_s);
        QVERIFY(Globals::gsavecrossword);
    }
};

QTEST_MAIN(TestPeeksAndReveals)
#include "TestPeeksAndReveals.moc"
