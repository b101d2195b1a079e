#pragma once

#include <QString>

#include <functional>

// Which files handed to the program at launch are opened. Names are tested on their endings in
// upper case, so "Week12.QlPtExT" passes like "week12.qlptext".
namespace LaunchDocument {

enum class Acceptance {
    Refused,    // "Invalid File Error": nothing is opened
    ByProgress, // a progress name (".QLPTEXT") or the progress file kind
    ByPuzzle,   // a puzzle name (".QLWTEXT", ".QL6", ".QL5") or ".QLP"
};

// fileName is the file's name (a path is cut to its last part). kindText gives the system's kind
// text of the file; it is asked only when the name does not end in ".QLPTEXT".
Acceptance classify(const QString &fileName, const std::function<QString()> &kindText);

// The system's kind text of a file: the comment of its type in the MIME database.
QString kindTextOf(const QString &path);

} // namespace LaunchDocument
