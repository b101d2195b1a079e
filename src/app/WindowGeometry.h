#pragma once

#include <QByteArray>
#include <QRect>

#include <optional>

// The window geometry file "QLP7Win": four lines of whole numbers, the main window's width,
// height, top and left. The arithmetic of its placement rules, without a window.
namespace WindowGeometry {

inline constexpr const char *kFileName = "QLP7Win";

struct Saved
{
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;

    bool operator==(const Saved &) const = default;
};

// The first four lines as whole numbers (an optional minus sign and digits; blanks and CR
// around them are ignored); lines after the fourth are not read. A missing line, an empty one or
// one that is not a whole number within int range makes the file damaged: nullopt.
std::optional<Saved> parse(const QByteArray &text);

// The four lines, each ended by "\n", negative values with their minus sign.
QByteArray format(const Saved &saved);

// Whether a window standing at `window` (left, top, width, height) may keep its place on a
// screen whose available area is `available`: not when its right edge passes the available width,
// its bottom edge the available height, or its left edge lies left of 0. Only the available
// width and height count, not where the area starts; a negative top alone is allowed.
bool fits(const QRect &window, const QRect &available);

// The start-up size: 90 % of the available width and height, truncated.
QSize startupSize(const QRect &available);

// The largest window width: 95 % of the available width, truncated.
int maximumWidth(const QRect &available);

// Where a window of the given size goes when it has no usable saved place: centred left to
// right in the available area, against its top.
QPoint defaultOrigin(const QSize &window, const QRect &available);

} // namespace WindowGeometry
