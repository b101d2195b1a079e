#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <limits>
#include <memory>

namespace Puzzle {

// Why a file was not read.
enum class FileRefusal {
    None,
    NotRegular,  // a FIFO, a device, a folder, a socket: opening some of them waits for good
    TooLarge,    // more bytes than the reader takes
    SystemError, // the system would not open or read it; reason says why
};

struct OpenedFile
{
    std::unique_ptr<QFile> file; // open for reading at its start; null when refused
    FileRefusal refusal = FileRefusal::None;
    QString reason; // the system's words ("No such file or directory") on a SystemError
};

// Opens a regular file for reading. What the path names is checked before it is opened, and
// what was opened is checked again, so a FIFO put in its place meanwhile is refused too; no
// call ever waits for a writer. A file whose size says it holds more than mostBytes bytes is
// refused unread.
OpenedFile openRegularFile(const QString &path,
                           qint64 mostBytes = std::numeric_limits<qint64>::max());

struct FileBytes
{
    QByteArray bytes; // the whole file; empty when refused
    FileRefusal refusal = FileRefusal::None;
    QString reason; // as OpenedFile's
};

// The whole content of a regular file of at most mostBytes bytes (openRegularFile). Never more
// than mostBytes + 1 bytes are read, also from a file that grows while it is read or whose size
// says less than it holds: such a file is TooLarge. Throws std::bad_alloc when the memory for
// the bytes cannot be had.
FileBytes readRegularFile(const QString &path, qint64 mostBytes);

} // namespace Puzzle
