#include "app/PlayerWnd.h"

// Control actions not wired to their commands yet: the hidden Break button does nothing for now.

void PlayerWnd::PushButton1_Action() {}
