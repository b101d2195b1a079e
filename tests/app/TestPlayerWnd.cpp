/*
 * Qt Test cases for the player main window. Each case starts from a fresh window fixture and a
 * fake dialog recorder made in init, and cleanup tears both down again. cleanup also resets the
 * application palette, so a dark palette set by one case cannot reach the next. The cases check
 * the singleton's starting fields and globals, its size on different screens, the design places
 * and parents of named controls, their captions, the timers and toolbar actions, and the colours
 * the window and canvases paint. Two local helpers build a dark palette and read one widget pixel
 * from a fresh grab.
 */
#include "WindowFixture.h"
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/RoundRectangle.h"
#include "app/Toolbar2.h"
#include "support/FakeDialogs.h"
#include "texts/Guarded.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Sets only the window and text roles. After it is applied, paintsLightAndDark waits until
// isDarkMode reports true before reading any colour.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(40, 40, 40));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    return palette;
}

// grab() yields an image in device pixels, so the logical point is scaled by the ratio first: at
// ratio 2, (5, 5) reads image pixel (10, 10). Every call renders the widget anew, so it shows the
// latest state of the globals it paints from.
QColor pixel(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at * widget->devicePixelRatioF());
}

} // namespace

// Qt Test runs init before and cleanup after every private slot, and again for each row of a
// data-driven case, so no state set in one row survives into another.
class TestPlayerWnd final : public QObject
{
    Q_OBJECT

private slots:
    // The fixture is set up before the fake dialogs exist, so every case begins with an empty
    // record of shown dialogs.
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
    }
    // The palette is reset after tear-down, so the next case starts under the default palette
    // whatever this one applied.
    void cleanup()
    {
        WindowFixture::tearDown();
        QApplication::setPalette(QPalette());
        m_dialogs.reset();
    }

    // get() must hand back the same instance on every call. The case pins the starting fields and
    // globals. Of the three timers only Timer3 runs at start, and both clue lists are empty with
    // no selected row (-1).
    void startupState()
    {
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(&window, &PlayerWnd::get());
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin V7 Player"_s);
        QCOMPARE(window.playpick, 1);
        QCOMPARE(window.oldplaypick, 1);
        QCOMPARE(window.plettercase, 1);
        QCOMPARE(window.playdir, 0);
        QCOMPARE(window.answerlength, 0);
        QCOMPARE(window.starttimer, false);
        QCOMPARE(window.ptime, 0);
        QVERIFY(window.bIHaveBeenInited);
        QCOMPARE(window.myID, 1);
        QCOMPARE(window.hmax, 936);
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(Globals::xzone, 25);
        QCOMPARE(Globals::yzone, 20);
        QCOMPARE(Globals::oldx, 800);
        QCOMPARE(Globals::oldy, 611);
        QCOMPARE(Globals::newbmp, 2);
        QVERIFY(!window.Timer1()->isActive());
        QVERIFY(!window.Timer2()->isActive());
        QVERIFY(window.Timer3()->isActive());
        QCOMPARE(window.AcrossLBox()->rowCount(), 0);
        QCOMPARE(window.AcrossLBox()->selectedRow(), -1);
        QCOMPARE(window.DownLBox()->rowCount(), 0);
        QCOMPARE(window.CurrentClueEF()->text(), u"Load a puzzle or select NEW!"_s);
        QCOMPARE(window.Hintcnt1()->text(), u"0"_s);
        QVERIFY(!Globals::Buffpicture.isNull());
        // Start-up must not raise any dialog.
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    // The rows fit 90 % of the screen, truncated: 0.9 × 1366 = 1229.4 gives 1229 and 0.9 × 728 =
    // 655.2 gives 655. The maximum width fits 95 % of the width: 0.95 × 1366 = 1297.7 gives 1297.
    // On 800 × 600 both values fall below the 900 × 600 minimum, so 900 wins.
    void startupSize_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximumWidth");
        QTest::newRow("1920 x 1040") << QRect(0, 0, 1920, 1040) << QSize(1728, 936) << 1824;
        QTest::newRow("1366 x 728") << QRect(0, 0, 1366, 728) << QSize(1229, 655) << 1297;
        // The window's smallest size wins over 90 % of a small screen.
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QSize(900, 600) << 900;
    }
    // setUp is called again with the row's screen before get() is first called in this case. The
    // minimum size and the 1800 maximum height must be the same on every screen.
    void startupSize()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QFETCH(int, maximumWidth);
        WindowFixture::setUp(screen);
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(window.size(), size);
        QCOMPARE(window.maximumWidth(), maximumWidth);
        QCOMPARE(window.minimumSize(), QSize(900, 600));
        QCOMPARE(window.maximumHeight(), 1800);
    }

    // Before the first resize every control stands at its design place in the 800 x 600
    // content area, children of the panel included.
    void controlsAtTheirDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QString>("parent");
        QTest::newRow("RoundRectangle1")
            << u"RoundRectangle1"_s << QRect(20, 45, 760, 531) << u""_s;
        QTest::newRow("DownST") << u"DownST"_s << QRect(566, 313, 194, 24) << u"RoundRectangle1"_s;
        QTest::newRow("AcrossST") << u"AcrossST"_s << QRect(566, 56, 194, 24)
                                  << u"RoundRectangle1"_s;
        QTest::newRow("AcrossLBox")
            << u"AcrossLBox"_s << QRect(536, 82, 224, 210) << u"RoundRectangle1"_s;
        QTest::newRow("DownLBox") << u"DownLBox"_s << QRect(536, 339, 224, 210)
                                  << u"RoundRectangle1"_s;
        QTest::newRow("Label1") << u"Label1"_s << QRect(40, 549, 475, 20) << u"RoundRectangle1"_s;
        QTest::newRow("StaticText2") << u"StaticText2"_s << QRect(20, 18, 126, 24) << u""_s;
        QTest::newRow("PushButton1") << u"PushButton1"_s << QRect(693, 574, 80, 20) << u""_s;
        QTest::newRow("HintcntLabel") << u"HintcntLabel"_s << QRect(625, 18, 95, 24) << u""_s;
        QTest::newRow("Hintcnt1") << u"Hintcnt1"_s << QRect(727, 18, 34, 24) << u""_s;
        QTest::newRow("PushButton2") << u"PushButton2"_s << QRect(609, 574, 80, 22) << u""_s;
        QTest::newRow("PushButton3") << u"PushButton3"_s << QRect(506, 574, 98, 20) << u""_s;
        QTest::newRow("CurrentClueEF") << u"CurrentClueEF"_s << QRect(151, 18, 462, 24) << u""_s;
        QTest::newRow("ShowAnswersBtn")
            << u"ShowAnswersBtn"_s << QRect(533, 20, 80, 20) << u"CurrentClueEF"_s;
        QTest::newRow("Canvas2") << u"Canvas2"_s << QRect(40, 65, 475, 484) << u""_s;
        QTest::newRow("Canvas1") << u"Canvas1"_s << QRect(50, 75, 455, 464) << u""_s;
    }
    // An empty parent column means the control sits directly on the fixture's content widget.
    // Otherwise the parent is found by name, so ShowAnswersBtn must be a child of CurrentClueEF,
    // and the clue lists and captions children of RoundRectangle1.
    void controlsAtTheirDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(QString, parent);
        PlayerWnd &window = PlayerWnd::get();
        auto *control = window.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(WindowFixture::designRect(window, control), design);
        QWidget *expectedParent =
            parent.isEmpty() ? WindowFixture::content(window) : window.findChild<QWidget *>(parent);
        QCOMPARE(control->parentWidget(), expectedParent);
    }

    // Checks the controls as built, before any resize or puzzle: captions, alignment, font, button
    // states, list setup, tab order, timers and drop targets.
    void controlsAndTheirDesignValues()
    {
        PlayerWnd &window = PlayerWnd::get();
        // The accessors find the controls by name.
        QCOMPARE(window.findChild<QWidget *>(u"AcrossLBox"_s), window.AcrossLBox());
        QCOMPARE(window.findChild<QTimer *>(u"Timer2"_s), window.Timer2());
        QCOMPARE(window.findChild<QWidget *>(u"Toolbar21"_s), window.Toolbar21());

        // Each caption must use Qt::PlainText, so text such as the KEYS line is never read as
        // markup.
        const QList<std::pair<QLabel *, QString>> captions = {
            {window.StaticText2(), u"Current Clue:"_s},
            {window.AcrossST(), u"Across Clues"_s},
            {window.DownST(), u"Down Clues"_s},
            {window.HintcntLabel(), u"Hint Count"_s},
            {window.Label1(),
             u"Click a clue and type your answer. KEYS: Delete, Up Arrow, Down Arrow"_s}};
        for (const auto &[label, caption] : captions) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // The mask drops any vertical flag, so only the horizontal alignment is compared.
        QCOMPARE(window.StaticText2()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(window.Label1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(window.CurrentClueEF()->textFormat(), Qt::PlainText);
        QCOMPARE(window.AcrossLBox()->font().family(), u"Arial"_s);

        // All four buttons start hidden and disabled. isVisibleTo(&window) answers relative to the
        // window, so it holds even though this case never shows the window.
        for (QPushButton *button : {window.PushButton1(), window.PushButton2(),
                                    window.PushButton3(), window.ShowAnswersBtn()}) {
            QVERIFY(!button->isVisibleTo(&window));
            QVERIFY(!button->isEnabled());
        }
        QCOMPARE(window.PushButton3()->text(), u"DrawRefresh"_s);

        for (ClueListBox *list : {window.AcrossLBox(), window.DownLBox()}) {
            QCOMPARE(list->columnCount(), 2);
            QCOMPARE(list->toolTip(), u"Select a clue, double click to see long clues."_s);
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        }
        // Walks the focus chain from AcrossLBox, skipping widgets without Tab focus, and stops if
        // it wraps back to AcrossLBox. The first Tab stop reached must be DownLBox.
        QWidget *next = window.AcrossLBox()->nextInFocusChain();
        while (next != window.AcrossLBox() && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, window.DownLBox());

        // Timer1 repeats every second, while Timer2 and Timer3 fire once, after 4 s and 3 s.
        QCOMPARE(window.Timer1()->interval(), 1000);
        QVERIFY(!window.Timer1()->isSingleShot());
        QCOMPARE(window.Timer2()->interval(), 4000);
        QVERIFY(window.Timer2()->isSingleShot());
        QCOMPARE(window.Timer3()->interval(), 3000);
        QVERIFY(window.Timer3()->isSingleShot());
        QVERIFY(window.acceptDrops());
        QVERIFY(window.Canvas2()->acceptDrops());
    }

    // Each table entry is checked for object name, caption, tooltip, enabled state and icon.
    // QVERIFY2 names the action whose icon is missing.
    void toolbarItems()
    {
        Toolbar2 *toolbar = PlayerWnd::get().Toolbar21();
        struct Item
        {
            QAction *action;
            const char *name, *caption, *tooltip;
        };
        const Item items[] = {
            {toolbar->NewXW, "NewXW", "New", "Create a new puzzle from Dictionary"},
            {toolbar->OpenTool, "OpenTool", "Open", "Open a Crossword"},
            {toolbar->SaveTool, "SaveTool", "Save", "Save the Crossword"},
            {toolbar->MarkTool, "MarkTool", "Mark", "Mark the Crossword"},
            {toolbar->ClearWordTool, "ClearWordTool", "Clear Word", "Clear Current Word"},
            {toolbar->ClearAllTool, "ClearAllTool", "Clear All", "Clear All Answers"},
            {toolbar->TimerOnTool, "TimerOnTool", "Timer On", "Turn Timer On"},
            {toolbar->TimerOffTool, "TimerOffTool", "Timer Off", "Turn Timer Off"},
            {toolbar->PrintTool, "PrintTool", "Print", "Print your Crossword"},
            {toolbar->RemoveGraphicTool, "RemoveGraphicTool", "Remove Image",
             "Remove the picture from background"}};
        QList<QAction *> expected;
        for (const Item &item : items) {
            QCOMPARE(item.action->objectName(), QString::fromLatin1(item.name));
            QCOMPARE(item.action->text(), QString::fromLatin1(item.caption));
            QCOMPARE(item.action->toolTip(), QString::fromLatin1(item.tooltip));
            QVERIFY(item.action->isEnabled());
            QVERIFY2(!item.action->icon().isNull(), item.name);
            expected.append(item.action);
        }
        // ToolItem4 is the one action outside the table. Index 3 places it after NewXW, OpenTool
        // and SaveTool, and ahead of MarkTool.
        expected.insert(3, toolbar->ToolItem4);
        QCOMPARE(toolbar->actions(), expected);
        QCOMPARE(toolbar->ToolItem4->text(), u"Untitled"_s);
        QCOMPARE(toolbar->iconSize(), QSize(32, 32));
    }

    // The window paints its background and panel, the frame its face, in the appearance the
    // palette tells, asked anew at each paint.
    void paintsLightAndDark()
    {
        // The window is shown and exposed first, so the grabs reflect real painting.
        PlayerWnd &window = PlayerWnd::get();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *content = WindowFixture::content(window);
        // Only the background read retries, waiting until a repaint after a palette change has
        // landed; the other three pixels are read once it has. The corner pixel of Canvas2 must be
        // (90, 90, 90) under both palettes.
        const auto check = [&](QColor background, QColor panel, QColor frame) {
            QTRY_COMPARE(pixel(content, QPoint(5, 5)), background);
            QCOMPARE(pixel(window.RoundRectangle1(), QPoint(300, 10)), panel);
            QCOMPARE(pixel(window.Canvas2(), QPoint(5, 5)), frame);
            QCOMPARE(pixel(window.Canvas2(), QPoint(0, 0)), QColor(90, 90, 90));
        };
        // The first check runs under the default palette that cleanup restores between cases.
        check(QColor(225, 225, 225), QColor(255, 255, 255), QColor(209, 234, 255));
        QApplication::setPalette(darkPalette());
        QTRY_VERIFY(window.isDarkMode());
        check(QColor(50, 50, 50), QColor(29, 29, 29), QColor(80, 115, 170));
        // The placeholder follows the appearance too, once the paint has asked for it.
        QTRY_COMPARE(Globals::Buffpicture.pixelColor(QPoint(1, 1)), QColor(80, 115, 170));
    }

    // Reading through the content widget renders Canvas1 together with what lies under it. The
    // point 7 px inside the canvas therefore shows the picture when there is one, and otherwise
    // the light frame face (209, 234, 255) that paintsLightAndDark also checks.
    void gridCanvasOnlyCopiesThePicture()
    {
        PlayerWnd &window = PlayerWnd::get();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage picture(window.Canvas1()->size(), QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        // The image has the canvas's logical size and no pixel ratio set. It is filled with one
        // colour, so any pixel inside the canvas must match.
        Globals::Buffpicture = picture;
        QWidget *content = WindowFixture::content(window);
        const QPoint inside = window.Canvas1()->mapTo(content, QPoint(7, 7));
        QCOMPARE(pixel(content, inside), QColor(10, 200, 30));
        // No picture: the canvas draws nothing, and the frame's face shows through.
        Globals::Buffpicture = QImage();
        QCOMPARE(pixel(content, inside), QColor(209, 234, 255));
    }

    // The grid picture holds as many pixels per logical pixel as the canvas's screen, so a
    // high-density screen draws it sharp (also run with QT_SCALE_FACTOR=2).
    void gridPictureFollowsThePixelRatio()
    {
        // The retry waits until the picture matches the canvas. deviceIndependentSize divides the
        // pixel size by the ratio, so at ratio 2 a 455 × 464 canvas needs a 910 × 928 image.
        PlayerWnd &window = PlayerWnd::get();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal ratio = window.Canvas1()->devicePixelRatioF();
        QTRY_COMPARE(Globals::Buffpicture.deviceIndependentSize().toSize(),
                     window.Canvas1()->size());
        QCOMPARE(Globals::Buffpicture.devicePixelRatio(), ratio);
        QCOMPARE(Globals::Buffpicture.size(), (QSizeF(window.Canvas1()->size()) * ratio).toSize());
    }

    // Timer3 is already running at start. setInterval on an active timer restarts it, so with 1 ms
    // its timeout comes almost at once and splash must go from 0 to 1.
    void startTimerMarksTheSplash()
    {
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(Globals::splash, 0);
        window.Timer3()->setInterval(1);
        QTRY_COMPARE(Globals::splash, 1);
    }

    // guarded runs a callable that throws OutOfBoundsException. Afterwards the case requires that
    // no dialog was shown and that the window is still enabled.
    void hiddenFailuresAreSwallowed()
    {
        PlayerWnd &window = PlayerWnd::get();
        guarded([] { throw OutOfBoundsException(u"cell 26"_s); });
        QVERIFY(m_dialogs->shown().isEmpty());
        QVERIFY(window.isEnabled());
    }

private:
    // Made in init and released in cleanup. Cases read shown() from it to see which dialogs were
    // raised.
    std::unique_ptr<FakeDialogs> m_dialogs;
};

// QTEST_MAIN creates the application object the widgets need. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestPlayerWnd)
#include "TestPlayerWnd.moc"
