#include "app/PlayerWnd.h"

// Control actions not wired to their commands yet: the solve clock, the end of a timed reveal,
// the hidden buttons and the toolbar's items do nothing for now.

void PlayerWnd::Timer1_Action() {}

void PlayerWnd::Timer2_Action() {}

void PlayerWnd::PushButton1_Action() {}

void PlayerWnd::PushButton2_Action() {}

void PlayerWnd::PushButton3_Action() {}

void PlayerWnd::ShowAnswersBtn_Action() {}

void PlayerWnd::Toolbar21_Action(QAction *item)
{
    Q_UNUSED(item)
}
