#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace Puzzle {

// The wait cursor over the whole program while a file is read or written; the cursor it
// replaced comes back when it ends, on every path. Does nothing without an application object.
class WaitCursor
{
public:
    WaitCursor()
        : m_set(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_set)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set;
};

} // namespace Puzzle
