/*
 * Opens a file only when it is a regular file within a byte limit. The path is checked with stat
 * before the open and the descriptor with fstat after it, and the descriptor is then handed to a
 * QFile. readRegularFile reads through that QFile in 1 MiB chunks, counting the bytes itself
 * rather than trusting the reported size. A system error carries qt_error_string's text; other
 * refusals carry no reason.
 */
#include "puzzle/RegularFile.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Puzzle;

namespace {

// Takes errno as the caller captured it, before a later call such as close could change it.
OpenedFile notOpened(int error)
{
    OpenedFile refused;
    refused.refusal = FileRefusal::SystemError;
    refused.reason = qt_error_string(error);
    return refused;
}

OpenedFile refused(FileRefusal refusal)
{
    OpenedFile file;
    file.refusal = refusal;
    return file;
}

} // namespace

OpenedFile Puzzle::openRegularFile(const QString &path, qint64 mostBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (::stat(name.constData(), &before) != 0)
        return notOpened(errno);
    if (!S_ISREG(before.st_mode))
        return refused(FileRefusal::NotRegular);
    // With mostBytes 100, a reported size of 101 is refused here without the file being opened.
    if (before.st_size > mostBytes)
        return refused(FileRefusal::TooLarge);
    // Non-blocking, so that a FIFO swapped in since the check cannot hold the open either.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return notOpened(errno);
    // The descriptor is checked again, because the path may name something other than what the
    // stat above saw.
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return notOpened(error);
    }
    if (!S_ISREG(opened.st_mode) || opened.st_size > mostBytes) {
        ::close(fd);
        // A file that is still regular at this point can only be refused for its size.
        return refused(S_ISREG(opened.st_mode) ? FileRefusal::TooLarge : FileRefusal::NotRegular);
    }
    // Blocking mode is restored for the reads; if F_GETFL fails, the descriptor stays
    // non-blocking.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    OpenedFile result;
    result.file = std::make_unique<QFile>(path);
    // On success the QFile owns the descriptor through AutoCloseHandle; on failure the descriptor
    // is closed here and the failure is reported as EIO.
    if (!result.file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return notOpened(EIO);
    }
    return result;
}

FileBytes Puzzle::readRegularFile(const QString &path, qint64 mostBytes)
{
    OpenedFile in = openRegularFile(path, mostBytes);
    FileBytes result;
    result.refusal = in.refusal;
    result.reason = in.reason;
    if (!in.file)
        return result;
    QByteArray bytes;
    // Reserves no more than the limit, whatever size the file reports.
    bytes.reserve(qsizetype(std::min(in.file->size(), mostBytes)));
    QByteArray chunk(qsizetype(1) << 20, Qt::Uninitialized);
    // Each request asks for at most mostBytes + 1 minus the bytes held. With mostBytes 10 and 10
    // bytes held, it asks for 1 more; getting it makes 11, which ends the loop and is refused as
    // TooLarge.
    while (bytes.size() <= mostBytes) {
        const qint64 wanted = std::min<qint64>(chunk.size(), mostBytes + 1 - bytes.size());
        const qint64 got = in.file->read(chunk.data(), wanted);
        if (got < 0) {
            result.refusal = FileRefusal::SystemError;
            result.reason = in.file->errorString();
            return result;
        }
        // A read of zero bytes is the end of the file.
        if (got == 0)
            break;
        bytes.append(chunk.constData(), qsizetype(got));
    }
    if (bytes.size() > mostBytes) {
        result.refusal = FileRefusal::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}
