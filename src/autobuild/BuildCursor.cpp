/*
 * Keeps at most one override cursor of the builder's own on Qt's cursor stack, tracked by
 * g_waiting, so repeated calls neither pile cursors up nor pop others'.
 */
#include "autobuild/BuildCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

bool g_waiting = false;

bool hasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void AutoBuild::waitCursor()
{
    if (g_waiting || !hasGuiApplication())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    g_waiting = true;
}

void AutoBuild::arrowCursor()
{
    if (!g_waiting)
        return;
    // Cleared even without a GUI application, so the flag never stays set.
    g_waiting = false;
    if (hasGuiApplication())
        QGuiApplication::restoreOverrideCursor();
}

bool AutoBuild::waitCursorShown()
{
    return g_waiting;
}
