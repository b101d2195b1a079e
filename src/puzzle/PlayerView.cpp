/*
 * Returns the main window through the accessor filled in at start-up, and throws while it is
 * empty.
 */
#include "puzzle/PlayerView.h"

#include "texts/Failures.h"

using namespace Qt::StringLiterals;

PlayerView &PlayerView::get()
{
    if (!accessor)
        throw NilObjectException(u"There is no main window."_s);
    return accessor();
}
