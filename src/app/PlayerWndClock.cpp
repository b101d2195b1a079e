/*
 * Retitles the window on a timer tick whenever the clock hands back a title.
 */
#include "app/PlayerWnd.h"

#include "solving/SolveClock.h"

void PlayerWnd::Timer1_Action()
{
    if (const auto title = Solving::clockTick(*this))
        setWindowTitle(*title);
}
