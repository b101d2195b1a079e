#pragma once

#include <QString>

#include <functional>

class App;

namespace Startup {

// Gives the model its start values, builds the menu bar and the main window and fills in the
// application's hooks, before exec().
void install(App &app);

// A file the system hands to the program: opened when its name or kind is one of ours, else
// "Invalid File Error" and nothing is opened.
void openDocument(const QString &path);

// The system's kind text of a file (tests stand in their own).
inline std::function<QString(const QString &path)> kindText;
// Reads an accepted file into the model and shows it; while empty, an accepted file opens
// nothing beyond the display reset.
inline std::function<void(const QString &path)> readDocument;

} // namespace Startup
