#pragma once

#include <QString>

#include <functional>

class App;

namespace Startup {

// Gives the model its start values, builds the menu bar and the main window and fills in the
// application's hooks, before exec(). A write past a file-size limit then fails rather than
// ending the program.
void install(App &app);

// A file the system hands to the program: opened when its name or kind is one of ours, else
// "Invalid File Error" and nothing is opened.
void openDocument(const QString &path);

// Shows the save notice: the open one comes to the front, else a new one opens.
void showSaveNotice();

// The system's kind text of a file (tests stand in their own).
inline std::function<QString(const QString &path)> kindText;
// The kind text of a file: kindText's, else the system's.
QString fileKind(const QString &path);

} // namespace Startup
