/*
 * Keeps the window's size and place between runs in a small file in the application's writable
 * configuration folder. initwindow reads the file at start-up and keeps the saved rectangle only
 * when it still fits the available screen area. Otherwise the window gets the start-up size at the
 * default origin. Globals::SaveWin writes the width, height, top and left back in one atomic
 * write. It gives up without a word when there is no window or no folder.
 */
#include "app/PlayerWnd.h"

#include "app/WindowGeometry.h"
#include "texts/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString geometryFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QString::fromLatin1(WindowGeometry::kFileName));
}

QRect mainScreenArea()
{
    // availableArea, when set, supplies the area. Without it the primary screen's available area
    // is used, or 1024 by 768 when there is no screen.
    if (PlayerWnd::availableArea)
        return PlayerWnd::availableArea();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QRect PlayerWnd::screenArea()
{
    return mainScreenArea();
}

void PlayerWnd::initwindow()
{
    const QRect area = mainScreenArea();
    // A file that cannot be read or is damaged counts as missing.
    QFile file(geometryFilePath());
    if (file.open(QIODevice::ReadOnly)) {
        // Only the first 4096 bytes are read. A rectangle that parses but no longer fits falls
        // through to the defaults, so none of the saved place is kept.
        if (const auto saved = WindowGeometry::parse(file.read(4096))) {
            resize(saved->width, saved->height);
            move(saved->left, saved->top);
            if (WindowGeometry::fits(QRect(pos(), size()), area))
                return;
        }
    }
    resize(WindowGeometry::startupSize(area));
    move(WindowGeometry::defaultOrigin(size(), area));
}

void Globals::SaveWin()
{
    if (!PlayerWnd::exists())
        return;
    const PlayerWnd &window = PlayerWnd::get();
    const QString path = geometryFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    // Written whole or not at all; a failure is not reported and the close goes on.
    static_cast<void>(Texts::writeFileAtomically(
        path, WindowGeometry::format({window.width(), window.height(), window.y(), window.x()})));
}
