/*
 * Reads and writes the four-line window geometry text and works out the main window's placement
 * numbers from a screen's available area. parse and format use the same order (width, height, top,
 * left), so text written by format reads back as the same Saved. fits, startupSize, maximumWidth
 * and defaultOrigin are plain arithmetic on rectangles.
 */
#include "app/WindowGeometry.h"

#include <QList>

#include <algorithm>

std::optional<WindowGeometry::Saved> WindowGeometry::parse(const QByteArray &text)
{
    // Splitting at '\n' leaves any CR on a line for trimmed to drop; "800\n600\n-10\n20\n" gives
    // five parts, and the last, empty one is never read.
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QByteArray line = lines[i].trimmed();
        bool ok = false;
        values[i] = line.toInt(&ok, 10);
        // toInt takes a leading '+' and blanks inside are refused; the file never holds a '+'.
        if (!ok || line.startsWith('+'))
            return std::nullopt;
    }
    return Saved{values[0], values[1], values[2], values[3]};
}

QByteArray WindowGeometry::format(const Saved &saved)
{
    QByteArray text;
    for (int value : {saved.width, saved.height, saved.top, saved.left})
        text += QByteArray::number(value) + '\n';
    return text;
}

bool WindowGeometry::fits(const QRect &window, const QRect &available)
{
    // Widened to 64 bits so x plus width cannot overflow int; a window (100, 50, 800, 600) on a
    // 1000 by 800 area gives right 900 and bottom 650, so it fits.
    const qint64 right = qint64(window.x()) + window.width();
    const qint64 bottom = qint64(window.y()) + window.height();
    return right <= available.width() && bottom <= available.height() && window.x() >= 0;
}

QSize WindowGeometry::startupSize(const QRect &available)
{
    // A 1366 by 768 area gives 1229 by 691, with the fractions dropped.
    return QSize(int(available.width() * 0.9), int(available.height() * 0.9));
}

int WindowGeometry::maximumWidth(const QRect &available)
{
    return int(available.width() * 0.95);
}

QPoint WindowGeometry::defaultOrigin(const QSize &window, const QRect &available)
{
    // For an area (0, 0, 1000, 800) and a 900 by 700 window: left 50, centredTop 50, top min(50,
    // 0) = 0.
    const double left = available.x() + (available.width() - window.width()) * 0.5;
    const double centredTop =
        available.y() + (available.y() + available.height() - window.height()) * 0.5;
    const double top = std::min(centredTop, double(available.y()));
    return QPoint(int(left), int(top));
}
