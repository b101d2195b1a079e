#include "WindowFixture.h"
#include "app/ClueListBox.h"
#include "support/FakeDialogs.h"

#include <QAction>
#include <QFocusEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(40, 40, 40));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return palette;
}

// The background of a row of a clue list, away from its text.
QColor rowColour(ClueListBox *list, int row)
{
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    const QImage shot = list->viewport()->grab().toImage();
    const QPoint at(cell.right() - 3, cell.center().y());
    return shot.pixelColor(at * list->devicePixelRatioF());
}

} // namespace

// Typing into the clue lists with real key events, the lists' focus, rows and double-click.
class TestClueListTyping final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    PlayerWnd *m_window = nullptr;
    ClueListBox *m_across = nullptr;
    ClueListBox *m_down = nullptr;

    static QString cell(qint64 column, qint64 row) { return Globals::pletter(column, row); }

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        Globals::gsavecrossword = true;
        m_across = m_window->AcrossLBox();
        m_down = m_window->DownLBox();
        QTRY_VERIFY(m_across->hasFocus());
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    void typingFillsTheSelectedWord()
    {
        QTest::keyClicks(m_across, "ca");
        QCOMPARE(cell(1, 1), u"C"_s);
        QCOMPARE(cell(2, 1), u"A"_s);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(m_across->selectedRow(), 0); // the list's own type-ahead never runs
        QTest::keyClick(m_across, Qt::Key_Backspace);
        QCOMPARE(cell(2, 1), QString());
        QTest::sendKeyEvent(QTest::Click, m_across, Qt::Key_Eacute, u"\u00e9"_s, Qt::NoModifier);
        QTest::keyClick(m_across, Qt::Key_0);
        QTest::keyClick(m_across, Qt::Key_Delete);
        QCOMPARE(cell(2, 1), QString());
        QTest::keyClicks(m_across, "at7"); // the third key finds the word full
        QCOMPARE(cell(2, 1), u"A"_s);
        QCOMPARE(cell(3, 1), u"T"_s);
        QCOMPARE(cell(4, 1), QString());
        QCOMPARE(m_window->letterlength, 3);
    }

    void arrowsMoveWithinTheList()
    {
        QTest::keyClick(m_across, Qt::Key_Up);
        QCOMPARE(m_across->selectedRow(), 0);
        QTest::keyClick(m_across, Qt::Key_Down);
        QCOMPARE(m_across->selectedRow(), 1);
        QCOMPARE(m_window->playpick, 3);
        QTest::keyClick(m_across, Qt::Key_Down); // the last row: stays, never on to Down
        QCOMPARE(m_across->selectedRow(), 1);
        QCOMPARE(m_down->selectedRow(), -1);
        QTest::keyClicks(m_across, "wr");
        QCOMPARE(cell(1, 3), u"W"_s);
        QCOMPARE(cell(2, 3), u"R"_s);
        QTest::keyClick(m_across, Qt::Key_Up);
        QCOMPARE(m_across->selectedRow(), 0);
        QCOMPARE(m_window->letterlength, 0);
    }

    void focusMovesTheCurrentWordBetweenTheLists()
    {
        QTest::keyClicks(m_across, "c");
        QTest::keyClick(m_across, Qt::Key_Tab);
        QTRY_VERIFY(m_down->hasFocus());
        QCOMPARE(m_across->selectedRow(), -1);
        QCOMPARE(m_window->arow, 0);
        QCOMPARE(m_down->selectedRow(), 0);
        QCOMPARE(m_window->playpick, 2);
        QCOMPARE(m_window->playdir, 1);
        QTest::keyClicks(m_down, "xy"); // 1 Down: (1,1), (1,2)
        QCOMPARE(cell(1, 1), u"X"_s);
        QCOMPARE(cell(1, 2), u"Y"_s);
        QTest::keyClick(m_down, Qt::Key_Down);
        QCOMPARE(m_window->playpick, 4);

        QTest::keyClick(m_down, Qt::Key_Backtab);
        QTRY_VERIFY(m_across->hasFocus());
        QCOMPARE(m_window->drow, 1);
        QCOMPARE(m_down->selectedRow(), -1);
        QCOMPARE(m_across->selectedRow(), 0);
        QCOMPARE(m_window->playpick, 1);
        QTest::keyClicks(m_across, "z"); // typing starts again at the word's first cell
        QCOMPARE(cell(1, 1), u"Z"_s);

        QTest::keyClick(m_across, Qt::Key_Tab);
        QTRY_VERIFY(m_down->hasFocus());
        QCOMPARE(m_down->selectedRow(), 1); // the remembered row
    }

    void boxesMenusAndOtherWindowsKeepTheSelection_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("kept");
        QTest::newRow("another window or a box") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("a popup") << int(Qt::PopupFocusReason) << true;
        QTest::newRow("the menu bar") << int(Qt::MenuBarFocusReason) << true;
        QTest::newRow("another control") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("a click elsewhere") << int(Qt::MouseFocusReason) << false;
    }
    void boxesMenusAndOtherWindowsKeepTheSelection()
    {
        QFETCH(int, reason);
        QFETCH(bool, kept);
        QTest::keyClicks(m_across, "ca");
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(m_across, &out);
        QCOMPARE(m_across->selectedRow(), kept ? 0 : -1);
        QCOMPARE(m_window->playpick, kept ? 1 : 0);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QApplication::sendEvent(m_across, &in);
        QCOMPARE(m_across->selectedRow(), 0);
        // Kept, typing goes on where it was; taken again, it starts at the first cell.
        QTest::keyClicks(m_across, "x");
        QCOMPARE(cell(kept ? 3 : 1, 1), u"X"_s);
    }

    void aWindowInFrontKeepsTheSelection()
    {
        QTest::keyClicks(m_across, "c");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(m_across->selectedRow(), 0);
        QCOMPARE(m_window->playpick, 1);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClicks(m_across, "a");
        QCOMPARE(cell(2, 1), u"A"_s);
    }

    void aRememberedRowPastTheListSelectsNothing()
    {
        m_window->drow = 5;
        m_down->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_down->hasFocus());
        QCOMPARE(m_down->selectedRow(), -1);
        QCOMPARE(m_window->playpick, 0);
        QTest::keyClicks(m_down, "q"); // no word is current: nothing is typed anywhere
        for (qint64 column = 1; column <= 5; ++column) {
            for (qint64 row = 1; row <= 4; ++row)
                QCOMPARE(cell(column, row), QString());
        }
    }

    void withoutAPuzzleAListTakesNoRow()
    {
        m_window->init();
        Globals::initialise();
        m_window->showclues();
        m_down->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_down->hasFocus());
        QCOMPARE(m_down->selectedRow(), -1);
        Globals::gsavecrossword = true;
        QTest::keyClicks(m_down, "a");
        QVERIFY(!Globals::gsavecrossword); // every key counts as a change, puzzle or not
    }

    void doubleClickShowsTheWholeClue()
    {
        Globals::clist(4) = u"A peg that a golf ball sits on before the first stroke of a hole"_s;
        m_window->showclues();
        const QRect row = m_down->visualRect(m_down->model()->index(1, 1));
        QTest::mouseClick(m_down->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(m_down->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].kind, MessageSpec::Kind::Plain);
        QCOMPARE(m_dialogs->shown()[0].text, Globals::clist(4));
        // The clue's word stays current: typing goes into its first cell.
        QCOMPARE(m_window->playpick, 4);
        QTest::keyClicks(m_down, "t");
        QCOMPARE(cell(3, 1), u"T"_s);
    }

    void rowColours()
    {
        const QColor blue(182, 211, 253);
        const QColor white(255, 255, 255);
        QCOMPARE(rowColour(m_across, 1), white); // row 0 shows the selection
        QCOMPARE(rowColour(m_down, 0), white);
        QCOMPARE(rowColour(m_down, 1), blue);
        m_across->selectRowByCode(1);
        QCOMPARE(rowColour(m_across, 0), blue);

        m_window->setPalette(darkPalette());
        QCOMPARE(rowColour(m_down, 0), QColor(80, 80, 80));
        QCOMPARE(rowColour(m_down, 1), QColor(80, 115, 170));
        QCOMPARE(rowColour(m_across, 0), blue); // the Across list keeps its light rows
    }

    void menuShortcutsStillReachTheWindow()
    {
        QTest::keyClick(m_across, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, App::kHintsFirstLetter());
        QCOMPARE(cell(1, 1), QString());
    }
};

QTEST_MAIN(TestClueListTyping)
#include "TestClueListTyping.moc"
