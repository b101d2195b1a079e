#pragma once

#include <QString>

class QSaveFile;

namespace Texts {

// Ends a write through file, which must be open: flushes what it still buffers and, when every
// byte reached the file, moves it over the target; otherwise throws it away, so the target
// keeps what it held. Returns why the file could not be written (the system's reason), empty
// when it was. QSaveFile::commit() alone moves a file whose last bytes could not be written
// (a full disk) over the target and reports success.
QString commitSaveFile(QSaveFile &file);

} // namespace Texts
