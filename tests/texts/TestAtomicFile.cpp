#include "texts/AtomicFile.h"

#include "support/HeldToPermissionBits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// While it lives, this process may write no file past `bytes`, as a full disk denies a write;
// the signal such a write raises is ignored, so the write just fails (with EFBIG).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
};

enum class Fault {
    FullDisk,
    ReadOnlyFolder,
    FolderTurnsReadOnly,
    FolderGoes,
    FolderIsAFile,
    TargetIsAFolder
};

} // namespace

Q_DECLARE_METATYPE(Fault)

// The file a save, the dictionary, the window geometry and a printout to a file are written
// through: whole or not at all, and a failure says why.
class TestAtomicFile final : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("new file") << u"Game.qlptext"_s << false << false;
        QTest::newRow("over a file") << u"Game.qlptext"_s << true << false;
        // A temporary name made by adding to the target's would be too long for the system.
        QTest::newRow("over a 255-byte name")
            << QString(243, u'n') + u".qlptext.pdf"_s << true << false;
        QTest::newRow("new 255-byte name")
            << QString(243, u'n') + u".qlptext.pdf"_s << false << false;
        QTest::newRow("over a file through a link") << u"Game.qlptext"_s << true << true;
        QTest::newRow("new file through a dangling link") << u"Game.qlptext"_s << false << true;
    }
    // The target holds the new bytes and nothing else is left in its folder; a target that is
    // a symbolic link stays one, and the file it points at takes the bytes.
    void replacesTheTarget()
    {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(bool, throughALink);
        QCOMPARE(QFile::encodeName(name).size(), name == u"Game.qlptext"_s ? 12 : 255);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"kept"_s));
        const QString file = dir.filePath((throughALink ? u"kept/"_s : QString()) + name);
        if (existing)
            put(file, "the old bytes, longer than the new");
        const QString target = throughALink ? dir.filePath(u"link"_s) : file;
        if (throughALink)
            QVERIFY(QFile::link(u"kept/"_s + name, target));

        QCOMPARE(Texts::writeFileAtomically(target, "new bytes"), QString());

        QCOMPARE(contents(file), QByteArray("new bytes"));
        if (throughALink) {
            QVERIFY(QFileInfo(target).isSymLink());
            QCOMPARE(filesIn(dir.path()), QStringList{u"link"_s});
            QCOMPARE(filesIn(dir.filePath(u"kept"_s)), QStringList{name});
        } else {
            QCOMPARE(filesIn(dir.path()), QStringList{name});
        }
    }

    // A file kept private stays private.
    void keepsThePermissionBits()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"QLP7Win"_s);
        put(target, "800\n600\n");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(Texts::writeFileAtomically(target, "1024\n768\n"), QString());
        struct stat status = {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }

    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("error");
        // Written at the end, or in pieces along the way.
        QTest::newRow("full disk, short file") << Fault::FullDisk << 100 << EFBIG;
        QTest::newRow("full disk, long file") << Fault::FullDisk << 300000 << EFBIG;
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << 100 << EACCES;
        // The file cannot be moved in: the reason is the system's, not "Unknown error".
        QTest::newRow("folder turns read-only") << Fault::FolderTurnsReadOnly << 100 << EACCES;
        QTest::newRow("folder goes") << Fault::FolderGoes << 100 << ENOENT;
        QTest::newRow("folder is a file") << Fault::FolderIsAFile << 100 << ENOTDIR;
        // Only the last step, the rename, fails.
        QTest::newRow("target is a folder") << Fault::TargetIsAFolder << 100 << EISDIR;
    }
    // The old file keeps every byte, nothing is left beside it, and the reason is the system's
    // for the step that failed.
    void failureKeepsTheOldFile()
    {
        QFETCH(Fault, fault);
        QFETCH(int, bytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"folder"_s);
        QVERIFY(QDir().mkpath(folder));
        QString target = folder + u"/Game.qlptext"_s;
        const QByteArray old = "the old bytes";
        if (fault == Fault::TargetIsAFolder)
            QVERIFY(QDir(folder).mkdir(u"Game.qlptext"_s));
        else
            put(target, old);
        if (fault == Fault::FolderIsAFile)
            target += u"/Saved.qlptext"_s;

        const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;

        HeldToPermissionBits held;
        if (fault == Fault::ReadOnlyFolder)
            QVERIFY(QFile::setPermissions(folder, readOnly));
        QString reason;
        {
            std::optional<FileSizeLimit> limit;
            if (fault == Fault::FullDisk)
                limit.emplace(8);
            Texts::AtomicFile file(target);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(QByteArray(bytes, 'x'));
                if (fault == Fault::FolderTurnsReadOnly)
                    QVERIFY(QFile::setPermissions(folder, readOnly));
                if (fault == Fault::FolderGoes)
                    QVERIFY(QDir(folder).removeRecursively());
                reason = file.commit();
            } else {
                reason = file.reason();
            }
        }

        QCOMPARE(reason, qt_error_string(error));
        if (fault == Fault::TargetIsAFolder) {
            QVERIFY(QFileInfo(target).isDir());
            QCOMPARE(filesIn(folder), QStringList());
        } else if (fault != Fault::FolderGoes) {
            QVERIFY(QFile::setPermissions(folder, writable));
            QCOMPARE(contents(folder + u"/Game.qlptext"_s), old);
            QCOMPARE(filesIn(folder), QStringList{u"Game.qlptext"_s});
        }
    }

    // Closing or dropping the file without commit() leaves the target as it was.
    void uncommittedFileIsThrownAway()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"printout.pdf"_s);
        put(target, "an earlier printout");
        {
            Texts::AtomicFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("%PDF-"), 5);
            file.close();
            QVERIFY(!file.isOpen());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("%PDF-"), 5);
        }
        QCOMPARE(contents(target), QByteArray("an earlier printout"));
        QCOMPARE(filesIn(dir.path()), QStringList{u"printout.pdf"_s});
    }
};

QTEST_APPLESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
