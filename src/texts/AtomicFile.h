#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace Texts {

// A file written whole or not at all. The bytes go to a temporary file in the target's folder
// (an unnamed one where the file system offers it, so a crash leaves nothing behind), which
// replaces the target by a rename only once every byte of it was written and synced; until
// then, and after any failure, the target keeps what it held and nothing is left beside it.
// The temporary name is short, so a target whose name is as long as the system allows can be
// replaced too. A target that is a symbolic link stays one: the file it points at is replaced.
// An existing target's permission bits carry over to the new file.
//
// Every failure is the system's reason for the step that failed (the text of its errno), so
// the user learns why: "No space left on device", "Permission denied", "File too large".
class AtomicFile final : public QIODevice
{
public:
    explicit AtomicFile(const QString &target);
    // Throws away a file that was not committed.
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Opens the temporary file for writing (mode must be WriteOnly); false when it cannot be
    // made, with the reason in reason() and errorString().
    bool open(OpenMode mode) override;
    // Moves the written file over the target once every byte is on disk. Returns why it could
    // not (the target then keeps what it held), empty when it did. The device is closed after.
    [[nodiscard]] QString commit();
    // Throws the written file away; the target keeps what it held. close() does the same, so
    // nothing reaches the target without commit().
    void discard();
    void close() override { discard(); }

    // Why the first failing step failed; empty while none has.
    QString reason() const { return m_reason; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    // Buffers what it is given and writes it out in large pieces; once a write has failed,
    // every later one fails too.
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(int error);
    bool flushBuffer();
    bool linkUnnamed();
    bool makeNamed();

    QString m_target;
    QByteArray m_final;     // the file the target names, its links followed
    QByteArray m_folder;    // the folder of m_final
    QByteArray m_temporary; // the temporary file's path, once it has a name
    QByteArray m_buffer;
    int m_fd = -1;
    bool m_unnamed = false;
    QString m_reason;
};

// Writes bytes to target through an AtomicFile. Returns why they could not be written (the
// system's reason), empty when they were.
[[nodiscard]] QString writeFileAtomically(const QString &target, QByteArrayView bytes);

} // namespace Texts
