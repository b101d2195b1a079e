#include "texts/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;
// Bytes gathered before a write: a printout then takes few system calls.
constexpr qsizetype kWriteChunk = 64 * 1024;
constexpr int kNameAttempts = 100;

// ".qlp" and six random characters in folder: short enough beside any target name.
QByteArray temporaryName(const QByteArray &folder)
{
    static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.qlp";
    for (int i = 0; i < 6; ++i)
        name += kCharacters[QRandomGenerator::global()->bounded(int(sizeof kCharacters - 1))];
    return name;
}

// The file target names, each symbolic link followed to what it points at (which need not
// exist yet); empty, with errno set, for a chain of links that does not end.
QString followLinks(const QString &target)
{
    QFileInfo info(target);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == kMaxLinks) {
            errno = ELOOP;
            return QString();
        }
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

} // namespace

Texts::AtomicFile::AtomicFile(const QString &target)
    : m_target(target)
{
}

Texts::AtomicFile::~AtomicFile()
{
    discard();
}

bool Texts::AtomicFile::fail(int error)
{
    if (m_reason.isEmpty()) {
        m_reason = qt_error_string(error);
        setErrorString(m_reason);
    }
    return false;
}

bool Texts::AtomicFile::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0 || (mode & ReadOnly) || !(mode & WriteOnly))
        return fail(EINVAL);
    m_reason.clear();
    if (m_target.isEmpty())
        return fail(ENOENT);
    const QString final = followLinks(m_target);
    if (final.isEmpty())
        return fail(errno);
    m_final = QFile::encodeName(final);
    m_folder = QFile::encodeName(QFileInfo(final).absolutePath());
    struct stat existing = {};
    const bool replaces = ::stat(m_final.constData(), &existing) == 0 && S_ISREG(existing.st_mode);

    // An unnamed file is linked into the folder through /proc at the end, so a crash before
    // that leaves nothing behind; a named one serves where either is missing.
    m_unnamed = false;
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = ::open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(errno);
        m_unnamed = m_fd >= 0;
    }
    if (m_fd < 0 && !makeNamed())
        return false;
    if (replaces)
        static_cast<void>(::fchmod(m_fd, existing.st_mode & 07777)); // the bits are a courtesy
    m_buffer.reserve(kWriteChunk);
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool Texts::AtomicFile::makeNamed()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_folder);
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool Texts::AtomicFile::linkUnnamed()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = temporaryName(m_folder);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

qint64 Texts::AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 Texts::AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || !m_reason.isEmpty())
        return -1;
    m_buffer.append(data, qsizetype(size));
    if (m_buffer.size() >= kWriteChunk && !flushBuffer())
        return -1;
    return size;
}

bool Texts::AtomicFile::flushBuffer()
{
    const char *at = m_buffer.constData();
    qsizetype left = m_buffer.size();
    // The system may take part of the bytes before it refuses the rest (a disk that fills, a
    // file-size limit); the next write, refused at once, gives the reason.
    while (left > 0) {
        const ssize_t written = ::write(m_fd, at, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        if (written == 0)
            return fail(EIO); // no progress and no reason: stop rather than spin
        at += written;
        left -= written;
    }
    m_buffer.resize(0);
    return true;
}

QString Texts::AtomicFile::commit()
{
    if (m_fd < 0) {
        const QString why = m_reason.isEmpty() ? qt_error_string(EBADF) : m_reason;
        discard();
        return why;
    }
    bool done = m_reason.isEmpty() && flushBuffer();
    // Some file systems find out only here that the disk is full.
    if (done && ::fsync(m_fd) != 0 && errno != EINVAL)
        done = fail(errno);
    if (done && m_unnamed)
        done = linkUnnamed();
    if (done) {
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0 && errno != EINTR)
            done = fail(errno);
    }
    if (done && ::rename(m_temporary.constData(), m_final.constData()) != 0)
        done = fail(errno);
    if (done)
        m_temporary.clear();
    const QString why = m_reason;
    discard();
    return why;
}

void Texts::AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
    m_buffer = QByteArray();
    if (isOpen())
        QIODevice::close();
}

QString Texts::writeFileAtomically(const QString &target, QByteArrayView bytes)
{
    AtomicFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return file.reason();
    file.write(bytes.data(), bytes.size()); // a refused write is commit()'s reason
    return file.commit();
}
