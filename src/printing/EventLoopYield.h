#pragma once

#include <QCoreApplication>
#include <QEventLoop>

namespace Printing {

// Lets the windows repaint and timers run while a printout is laid out, but keeps back the
// user's input, so nothing can change the puzzle under the layout; it arrives afterwards.
inline void yieldToEventLoop()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Printing
