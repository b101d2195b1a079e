/*
 * Checks the resizer's arithmetic (percentOf, scaledRect, scaledFontSize), its record-and-rescale
 * cycle on a hand-built window, and the main window's resize handling. InitWin records a window's
 * named controls and returns a handle. ResizeWindow with that handle sets each recorded control
 * from its recorded design rectangle, scaled to the window's current size, and ignores unknown
 * handles. cleanup calls forgetAll so records do not carry over between tests.
 */
#include "WindowFixture.h"
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/Resizer.h"
#include "support/FakeDialogs.h"
#include "texts/ErrorReport.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class TestResizer final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resizer::forgetAll(); }

    void percentages_data()
    {
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("percent");
        // Each percentage is now * 100 / recorded, with the fraction dropped: 1099 * 100 / 800 =
        // 137.375 gives 137, and 599 gives 74.875, which becomes 74. A recorded 0 gives 100.
        QTest::newRow("same") << 800 << 800 << 100;
        QTest::newRow("larger, exact") << 1000 << 800 << 125;
        QTest::newRow("truncated") << 1099 << 800 << 137;
        QTest::newRow("smaller, truncated") << 599 << 800 << 74;
        QTest::newRow("nothing recorded") << 500 << 0 << 100;
    }
    void percentages()
    {
        QFETCH(int, now);
        QFETCH(int, recorded);
        QFETCH(int, percent);
        QCOMPARE(resizer::percentOf(now, recorded), percent);
    }

    void rectanglesAndFontsScale()
    {
        // CurrentClueEF's design rectangle at 216 % x 148 %.
        QCOMPARE(resizer::scaledRect(QRect(151, 18, 462, 24), 216, 148), QRect(326, 26, 997, 35));
        // Fonts scale by the smaller of the two percentages: 148 out of 216 here, and 90 out of
        // 120 on the next line.
        QCOMPARE(resizer::scaledFontSize(12.0, 216, 148), 12.0 * 1.48);
        QCOMPARE(resizer::scaledFontSize(14.0, 90, 120), 14.0 * 0.9);
    }

    void recordsNamedControlsAndScalesThem()
    {
        QWidget window;
        window.resize(400, 300);
        auto *panel = new QWidget(&window);
        panel->setObjectName(u"Panel"_s);
        panel->setGeometry(20, 40, 200, 100);
        auto *label = new QLabel(u"x"_s, panel);
        label->setObjectName(u"Label"_s);
        label->setGeometry(10, 10, 100, 20); // (30, 50) in the window
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
        auto *pointLabel = new QLabel(u"y"_s, &window); // a font given in points stays in points
        pointLabel->setObjectName(u"PointLabel"_s);
        font.setPointSizeF(10);
        pointLabel->setFont(font);
        auto *unnamed = new QWidget(&window);
        unnamed->setGeometry(0, 0, 10, 10);
        auto *list = new ClueListBox(&window);
        list->setObjectName(u"List"_s);
        list->setGeometry(250, 20, 100, 200);

        const qint64 handle = resizer::InitWin(&window);
        // The first window recorded gets handle 1. rsModule names the step that ran last.
        QCOMPARE(handle, 1);
        QCOMPARE(resizer::rsModule, u"rsWin:AddControl"_s);

        window.resize(600, 450); // 150 % both ways
        resizer::ResizeWindow(handle, &window, true);
        QCOMPARE(resizer::rsModule, u"resizer:ResizeWindow"_s);
        // 20, 40, 200, 100 times 1.5 gives 30, 60, 300, 150.
        QCOMPARE(panel->geometry(), QRect(30, 60, 300, 150));
        // Placed from its window position (30, 50) -> (45, 75), inside the moved panel.
        QCOMPARE(label->geometry(), QRect(15, 15, 150, 30));
        // The 10-pixel font grows to 15.
        QCOMPARE(label->font().pixelSize(), 15);
        QCOMPARE(pointLabel->font().pointSizeF(), 15.0);
        QCOMPARE(list->geometry(), QRect(375, 30, 150, 300));
        // Controls without an object name are not recorded and keep their geometry.
        QCOMPARE(unnamed->geometry(), QRect(0, 0, 10, 10));

        // Without font scaling only the geometry follows; back at the recorded size.
        window.resize(400, 300);
        resizer::ResizeWindow(handle, &window, false);
        QCOMPARE(label->geometry(), QRect(10, 10, 100, 20));
        // The font keeps its scaled size of 15, because fonts are only touched when scaling is
        // asked for.
        QCOMPARE(label->font().pixelSize(), 15);

        resizer::ResizeWindow(99, &window, true); // unknown handle: nothing happens
        // The panel is still at its recorded size from the previous call.
        QCOMPARE(panel->geometry(), QRect(20, 40, 200, 100));
    }

    void initWinWithoutAWindowReportsAndReturnsZero()
    {
        FakeDialogs dialogs;
        // A null window is reported in a box naming the module, and the handle is 0.
        QCOMPARE(resizer::InitWin(nullptr), 0);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown()[0].text.contains(u"Module: resizer:InitWin"_s));
    }

    // The main window's resized event: controls by the kit, the six labels at 0.7 x the
    // height the kit gave the current-clue label (in whole pixels: 16.8 shows as 17), and a grid
    // picture of the canvas's new size.
    void mainWindowRescales_data()
    {
        QTest::addColumn<QSize>("contentSize");
        QTest::addColumn<int>("clueHeight");
        QTest::addColumn<int>("labelPixels");
        // At the design size, the clue label is 24 high and 24 * 0.7 = 16.8 shows as 17. At 148 %
        // (1728/800 = 216 %, 888/600 = 148 %), it is 35 high and 24.5 rounds to 25.
        QTest::newRow("design size") << QSize(800, 600) << 24 << 17;
        QTest::newRow("148 %") << QSize(1728, 888) << 35 << 25;
    }
    void mainWindowRescales()
    {
        QFETCH(QSize, contentSize);
        QFETCH(int, clueHeight);
        QFETCH(int, labelPixels);
        FakeDialogs dialogs;
        WindowFixture::setUp();
        PlayerWnd &window = PlayerWnd::get();
        window.setMinimumSize(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *content = WindowFixture::content(window);
        // The frame's size is added so that the content area itself gets exactly the wanted size.
        const QSize frame = window.size() - content->size();
        window.resize(contentSize + frame);
        QTRY_COMPARE(content->size(), contentSize);

        const int pw = resizer::percentOf(contentSize.width(), 800);
        const int ph = resizer::percentOf(contentSize.height(), 600);
        QCOMPARE(window.CurrentClueEF()->height(), clueHeight);
        QCOMPARE(WindowFixture::designRect(window, window.Canvas1()),
                 resizer::scaledRect(QRect(50, 75, 455, 464), pw, ph));
        QCOMPARE(WindowFixture::designRect(window, window.DownLBox()),
                 resizer::scaledRect(QRect(536, 339, 224, 210), pw, ph));
        for (QLabel *label : {window.StaticText2(), window.AcrossST(), window.DownST(),
                              window.CurrentClueEF(), window.HintcntLabel(), window.Hintcnt1()})
            QCOMPARE(label->font().pixelSize(), labelPixels);
        // At 148 %, the list's font is 12 * 1.48 = 17.76, which rounds to 18.
        QCOMPARE(window.DownLBox()->font().pixelSize(), qRound(12.0 * qMin(pw, ph) / 100.0));
        QCOMPARE(Globals::Buffpicture.deviceIndependentSize().toSize(), window.Canvas1()->size());
        QCOMPARE(Globals::oldx, qint64(window.width()));
        QCOMPARE(Globals::oldy, qint64(window.height()));
        WindowFixture::tearDown();
    }

    void resizeBeforeRegistrationChangesNothing()
    {
        FakeDialogs dialogs;
        WindowFixture::setUp();
        PlayerWnd &window = PlayerWnd::get();
        // Before the window is marked initialised, Event_Resized leaves both the geometry and oldx
        // untouched.
        window.bIHaveBeenInited = false;
        const QRect before = window.CurrentClueEF()->geometry();
        Globals::oldx = 1;
        window.Event_Resized();
        QCOMPARE(window.CurrentClueEF()->geometry(), before);
        QCOMPARE(Globals::oldx, 1);
        WindowFixture::tearDown();
    }
};

QTEST_MAIN(TestResizer)
#include "TestResizer.moc"
