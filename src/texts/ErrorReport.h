#pragma once

#include <QString>

#include <exception>

namespace resizer {
// The name of the routine that ran last, as the routines that report failures store it on entry.
// Empty at start, never cleared.
extern QString rsModule;
} // namespace resizer

namespace Globals {

// "An error occurred.", an empty line, "Type: " kind, "Module: " rsModule, "Message: " the
// failure's message, each line ended by CR LF.
QString errorReportText(const std::exception &failure);

// Shows errorReportText in the plain, modal message box and returns when it is closed.
void HandleMyError(const std::exception &failure);

} // namespace Globals
