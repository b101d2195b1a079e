#pragma once

#include "app/PlayerWnd.h"
#include "app/Resizer.h"
#include "app/Toolbar2.h"
#include "puzzle/Globals.h"
#include "texts/App.h"

#include <QAction>
#include <QRect>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

// What a test of the real main window sets up: the hooks start-up fills in, a fixed screen, the
// test config folder, and a clean model. Boxes must be answered by a FakeDialogs the test owns.
namespace WindowFixture {

inline void setUp(const QRect &screen = QRect(0, 0, 1920, 1040))
{
    QStandardPaths::setTestModeEnabled(true);
    Globals::initialise();
    PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
    App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
    PlayerWnd::availableArea = [screen] { return screen; };
}

inline void tearDown()
{
    PlayerWnd::release();
    resizer::forgetAll();
    PlayerWnd::availableArea = nullptr;
    Globals::initialise();
}

// The content area of the window, where the controls' design coordinates count from.
inline QWidget *content(PlayerWnd &window)
{
    return window.centralWidget();
}

inline QRect designRect(PlayerWnd &window, const QWidget *control)
{
    return QRect(control->mapTo(content(window), QPoint(0, 0)), control->size());
}

// The button of the toolbar item with this name; null when there is none.
inline QToolButton *toolButton(PlayerWnd &window, const QString &name)
{
    Toolbar2 *bar = window.Toolbar21();
    return qobject_cast<QToolButton *>(bar->widgetForAction(bar->findChild<QAction *>(name)));
}

// Clicks the toolbar item's button, as the user does.
inline void clickTool(PlayerWnd &window, const QString &name)
{
    QToolButton *button = toolButton(window, name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A 5 x 4 grid holding, from its top-left corner:  C A T / O . E / W R E.
// Placed words: 1 CAT across and 2 COW down share the start cell (1,1), numbered 1; 3 WRE
// across starts at (1,3), numbered 3; 4 TEE down starts at (3,1), numbered 2.
// So Across reads 1 CAT, 3 WRE and Down 1 COW, 2 TEE.
inline void loadSmallPuzzle()
{
    Globals::xzone = 5;
    Globals::yzone = 4;
    const char *rows[] = {"CAT  ", "O E  ", "WRE  ", "     "};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QChar ch = QLatin1Char(rows[r][c]);
            Globals::letter(c + 1, r + 1) = ch == u' ' ? QString() : QString(ch);
        }
    }
    struct Word
    {
        const char *answer;
        qint64 d, x, y;
        const char *clue;
    };
    const Word placed[] = {{"CAT", 2, 1, 1, "Purring pet"},
                           {"COW", 1, 1, 1, "Dairy animal"},
                           {"WRE", 2, 1, 3, "Third row"},
                           {"TEE", 1, 3, 1, "Golf peg"}};
    Globals::totalwords = 4;
    for (qint64 i = 1; i <= 4; ++i) {
        const Word &w = placed[i - 1];
        Globals::list(i) = QString::fromLatin1(w.answer);
        Globals::listd(i) = w.d;
        Globals::listx(i) = w.x;
        Globals::listy(i) = w.y;
        Globals::clist(i) = QString::fromLatin1(w.clue);
    }
    Globals::wcnt = 4;
}

} // namespace WindowFixture
