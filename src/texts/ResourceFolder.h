#pragma once

#include <QString>

namespace Texts {
// The folder the program reads its pictures, word lists and word databases from: "resources"
// beside the program in a build folder, ../share/quorlin-player/resources once installed.
QString resourceFolder();
// Tests point the program at a folder of their own; "" goes back to the default.
void setResourceFolder(const QString &folder);
} // namespace Texts
