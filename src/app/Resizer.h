#pragma once

#include <QRect>
#include <QtGlobal>

class QWidget;

// Our small resizing kit: it records a window's controls as they stand and later scales them to
// the window's size. Its routine names go to resizer::rsModule (texts/ErrorReport.h), which the
// error report prints.
namespace resizer {

// The whole-number percentage of now against recorded, truncated (1000 against 800 is 125;
// 1099 against 800 is 137). A recorded size of 0 or less counts as 100 %.
int percentOf(int now, int recorded);

// A recorded rectangle scaled by the two percentages, each value truncated.
QRect scaledRect(const QRect &recorded, int widthPercent, int heightPercent);

// A recorded font size scaled by the smaller of the two percentages.
double scaledFontSize(double recorded, int widthPercent, int heightPercent);

// Records the size of the window's content area and the position (in content coordinates),
// size and font size of every named control in it. Returns the record's handle (1 and up), or
// 0 after reporting a failure.
qint64 InitWin(QWidget *window);

// Moves and resizes every control of the record in proportion to the content area's current
// size against the recorded one; with scaleFonts, font sizes too. An unknown handle does nothing.
void ResizeWindow(qint64 handle, QWidget *window, bool scaleFonts);

// Forgets every record (for tests that build several windows).
void forgetAll();

} // namespace resizer
