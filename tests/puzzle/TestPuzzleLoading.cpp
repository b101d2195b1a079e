#include "puzzle/PuzzleLoading.h"

#include "PuzzleFiles.h"
#include "RecordingView.h"
#include "SaveFixture.h"
#include "puzzle/Globals.h"
#include "puzzle/QLPFileTypes.h"
#include "puzzle/RegularFile.h"
#include "support/FakeDialogs.h"
#include "support/HeldToPermissionBits.h"
#include "texts/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace Puzzle;
using PuzzleFiles::differences;
using PuzzleFiles::fixture;

Q_DECLARE_METATYPE(Puzzle::LoadRoad)
Q_DECLARE_METATYPE(MessageSpec::Kind)
Q_DECLARE_METATYPE(MessageSpec::Modality)
Q_DECLARE_METATYPE(Puzzle::FileRefusal)

namespace {

const QString kLoadingError = u"File Loading Error"_s;
const QString kLoadingError2 =
    u"Problem loading crossword. The file may be corrupt or an old version."_s;

// How a refused file is made: a fixture's copy, or a name that cannot be read as a file.
enum class Make {
    Fixture,
    Missing,    // no such file
    Unreadable, // its permissions let nobody read it
    Folder,     // a folder under a puzzle's name
    TooLarge,   // one byte more than a reader takes (a sparse file)
    Latin1Name, // its name is not UTF-8, and is given as the command line decodes it
};

struct Snapshot
{
    PuzzleData puzzle;
    PlayerWords playwords;
    QString title, currentfile, currentdir, savevolfile;
    bool saved;
};

} // namespace

Q_DECLARE_METATYPE(Make)

class TestPuzzleLoading final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SaveFixture> m_fx;

    QString copy(const QString &fixtureName, const QString &as) { return m_fx->copy(fixtureName, as); }

    Snapshot snapshot() const
    {
        return {Globals::puzzle,        m_fx->view.playwords,   m_fx->view.title(),
                Globals::currentfile,   Globals::currentdir, Globals::savevolfile,
                Globals::gsavecrossword};
    }

    // A loaded progress file with answers typed since.
    void loadTypedPuzzle()
    {
        Globals::OpenFW(copy(u"tiny.qlptext"_s, u"typed.qlptext"_s));
        QCOMPARE(Globals::totalwords, 2);
        Globals::pletter(2, 1) = u"A"_s;
        m_fx->view.playwords(1) = u"CA"_s;
        Globals::peeks = 2;
        Globals::gsavecrossword = false;
        m_fx->view.calls.clear();
        m_fx->view.titlesSeen.clear();
        m_fx->dialogs.clear();
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<SaveFixture>();
    }
    void cleanup() { m_fx.reset(); }

    void opensEachFixture_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        QTest::addColumn<bool>("picture");
        QTest::newRow("puzzle v6") << u"tiny.qlwtext"_s << u"tiny.qlwtext"_s << false;
        QTest::newRow("LF line ends") << u"tiny-lf.qlwtext"_s << u"tiny-lf.qlwtext"_s << false;
        QTest::newRow("CR line ends") << u"tiny-cr.qlwtext"_s << u"tiny-cr.qlwtext"_s << false;
        QTest::newRow("byte-order mark") << u"tiny-bom.qlwtext"_s << u"t.QL6"_s << false;
        QTest::newRow("puzzle v5") << u"tiny.ql5"_s << u"tiny.ql5"_s << false;
        QTest::newRow("progress") << u"tiny.qlptext"_s << u"tiny.qlptext"_s << false;
        QTest::newRow("progress in capitals") << u"tiny.qlptext"_s << u"Week12.QLPTEXT"_s << false;
        QTest::newRow("progress as .qlp") << u"tiny.qlptext"_s << u"tiny.qlp"_s << false;
        QTest::newRow("letters beyond ASCII")
            << u"nonascii.qlptext"_s << u"nonascii.qlptext"_s << false;
        QTest::newRow("picture") << u"picture.qlptext"_s << u"picture.qlptext"_s << true;
    }
    // Each file reaches the model exactly as the reader gives it, by name: the words block only
    // for .qlptext names. The display reset runs after the read, before the switch.
    void opensEachFixture()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        QFETCH(bool, picture);
        loadTypedPuzzle();
        const QString before = m_fx->view.title();
        const ReadResult expected = readPuzzleFile(
            fixture(fixtureName), QLPFileTypes::readsPlayerWords(as), Globals::puzzle, {});
        QCOMPARE(expected.status, ReadStatus::Loaded);
        const QString path = copy(fixtureName, as);

        Globals::OpenFW(path);

        QCOMPARE(differences(Globals::puzzle, expected.puzzle), QStringList());
        QVERIFY(m_fx->view.playwords == expected.playwords);
        QStringList calls = {u"init"_s, u"showclues"_s};
        if (picture)
            calls.insert(1, u"SetGraphicLocation"_s);
        QCOMPARE(m_fx->view.calls, calls);
        QCOMPARE(m_fx->view.titlesSeen.constFirst(), before);
        QCOMPARE(m_fx->view.title(), u"Crossword Quorlin Player V7 - "_s + as);
        QCOMPARE(Globals::currentfile, as);
        QCOMPARE(Globals::currentdir, m_fx->dir.path());
        QCOMPARE(Globals::savevolfile, path);
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(m_fx->view.playpickAtShowclues, 1);
        QCOMPARE(Globals::wordlisttype, 1);
        QCOMPARE(Globals::peeks, 0);
        QVERIFY(m_fx->dialogs.shown().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void progressWordsGoByName()
    {
        Globals::OpenFW(copy(u"tiny.qlptext"_s, u"a.QlPtExT"_s));
        QCOMPARE(m_fx->view.playwords(1), u"CAT"_s);
        QCOMPARE(Globals::Playerpassword, u"secret"_s);
        // The same bytes as a .qlp: the first player's word is read as the password.
        Globals::OpenFW(copy(u"tiny.qlptext"_s, u"a.qlp"_s));
        QCOMPARE(m_fx->view.playwords(1), QString());
        QCOMPARE(Globals::Playerpassword, u"CAT"_s);
    }

    void picturePlacesItsBlockAfresh()
    {
        Globals::OpenFW(copy(u"picture.qlptext"_s, u"p.qlptext"_s));
        QCOMPARE(Globals::newbmp, 1);
        QVERIFY(Globals::stretch);
        QVERIFY(!Globals::Clipart.isNull());
        m_fx->view.playgrid(3, 4) = 1;
        Globals::OpenFW(copy(u"tiny.qlwtext"_s, u"plain.qlwtext"_s));
        QCOMPARE(Globals::newbmp, 0);
        QVERIFY(Globals::Clipart.isNull());
        QCOMPARE(m_fx->view.playgrid(3, 4), 0);
    }

    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        QTest::addColumn<MessageSpec::Kind>("kind");
        QTest::addColumn<MessageSpec::Modality>("modality");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<Make>("make");
        const auto plain = MessageSpec::Kind::Plain;
        const auto message = MessageSpec::Kind::Message;
        const auto window = MessageSpec::Modality::Window;
        const auto application = MessageSpec::Modality::Application;
        QTest::newRow("version 4")
            << u"version4.qlwtext"_s << u"v4.qlwtext"_s << plain << application
            << u"Old V3 & 4 Files not supported in this version of the Player!"_s << QString()
            << Make::Fixture;
        QTest::newRow("kind 12, v6")
            << u"kind12.ql6"_s << u"k.ql6"_s << message << window << u"Invalid File Error"_s
            << u"Only Crosword Quorlin V5 & V7 can be played!"_s << Make::Fixture;
        QTest::newRow("kind 12, v5")
            << u"kind12.ql5"_s << u"k.ql5"_s << message << window << u"Invalid File Error"_s
            << u"Try Importing Old QL Files from the File menu option."_s << Make::Fixture;
        QTest::newRow("30 columns") << u"width26.qlwtext"_s << u"w.qlwtext"_s << message
                                    << application << kLoadingError << kLoadingError2
                                    << Make::Fixture;
        QTest::newRow("101 player's words")
            << u"words101.qlptext"_s << u"typed.qlptext"_s << message << application
            << kLoadingError << kLoadingError2 << Make::Fixture;
        // A file that cannot be read at all is not called corrupt: the system's reason shows.
        QTest::newRow("missing file")
            << QString() << u"gone.qlptext"_s << message << application << kLoadingError
            << u"\"gone.qlptext\" could not be read: No such file or directory."_s
            << Make::Missing;
        QTest::newRow("unreadable file")
            << QString() << u"locked.qlwtext"_s << message << application << kLoadingError
            << u"\"locked.qlwtext\" could not be read: Permission denied."_s << Make::Unreadable;
        // Qt 6 decodes a command line's name as UTF-8, so a Latin-1 name reaches the program
        // with a replacement character and names no file.
        QTest::newRow("name not valid UTF-8")
            << QString() << u"latin1-\uFFFD.qlwtext"_s << message << application << kLoadingError
            << u"\"latin1-\uFFFD.qlwtext\" could not be read: No such file or directory."_s
            << Make::Latin1Name;
        QTest::newRow("folder")
            << QString() << u"folder.qlwtext"_s << message << application << kLoadingError
            << u"\"folder.qlwtext\" is not a regular file; it was not opened."_s << Make::Folder;
        QTest::newRow("larger than 256 MB")
            << QString() << u"huge.qlwtext"_s << message << application << kLoadingError
            << u"\"huge.qlwtext\" is larger than 256 MB; it was not opened."_s << Make::TooLarge;
    }
    // After a refusal the previous puzzle stays with its typed answers, title, save target and
    // unsaved state, so no later Save writes it over the refused file.
    void refusedFileChangesNothing()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        QFETCH(MessageSpec::Kind, kind);
        QFETCH(MessageSpec::Modality, modality);
        QFETCH(QString, text);
        QFETCH(QString, explanation);
        QFETCH(Make, make);
        loadTypedPuzzle();
        const Snapshot before = snapshot();
        QString path = make == Make::Fixture ? copy(fixtureName, as) : m_fx->dir.filePath(as);
        // A name that is not UTF-8 is removed by its bytes: the folder's own clean-up cannot.
        struct RemovedByItsBytes
        {
            QByteArray name;
            ~RemovedByItsBytes()
            {
                if (!name.isEmpty())
                    ::unlink(name.constData());
            }
        } latin1File;
        switch (make) {
        case Make::Fixture:
        case Make::Missing:
            break;
        case Make::Unreadable:
            copy(u"tiny.qlwtext"_s, as);
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            break;
        case Make::Folder:
            QVERIFY(QDir(m_fx->dir.path()).mkdir(as));
            break;
        case Make::TooLarge: {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(256) << 20) + 1));
            break;
        }
        case Make::Latin1Name: {
            latin1File.name = QFile::encodeName(m_fx->dir.path()) + "/latin1-\xe9.qlwtext";
            QFile file;
            const int fd = ::open(latin1File.name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QVERIFY(file.write(fixture(u"tiny.qlwtext"_s)) > 0);
            // As QCoreApplication::arguments() gives it.
            path = QString::fromLocal8Bit(latin1File.name);
            break;
        }
        }

        {
            const HeldToPermissionBits permissions;
            Globals::OpenFW(path);
        }

        QCOMPARE(m_fx->dialogs.shown().size(), 1);
        const MessageSpec &shown = m_fx->dialogs.shown().constFirst();
        QCOMPARE(shown.kind, kind);
        QCOMPARE(shown.modality, modality);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.informativeText, explanation);
        if (kind == MessageSpec::Kind::Message)
            QCOMPARE(shown.buttons, QStringList({u"OK"_s}));
        QCOMPARE(m_fx->view.calls, QStringList());
        const Snapshot after = snapshot();
        QCOMPARE(differences(after.puzzle, before.puzzle), QStringList());
        QVERIFY(after.playwords == before.playwords);
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.currentfile, before.currentfile);
        QCOMPARE(after.currentdir, before.currentdir);
        QCOMPARE(after.savevolfile, before.savevolfile);
        QCOMPARE(after.saved, false);
        QCOMPARE(Globals::peeks, 2);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void roadsSayTheirOwnWords_data()
    {
        QTest::addColumn<LoadRoad>("road");
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<MessageSpec::Modality>("modality");
        const auto window = MessageSpec::Modality::Window;
        const auto application = MessageSpec::Modality::Application;
        QTest::newRow("open, version 4")
            << LoadRoad::OpenPuzzle << u"version4.qlwtext"_s
            << u"Old Files not supported in this version"_s << QString() << application;
        QTest::newRow("open progress, version 4")
            << LoadRoad::OpenProgress << u"version4.qlwtext"_s
            << u"Old Files not supported in this version"_s << QString() << application;
        QTest::newRow("open, kind 12 v5")
            << LoadRoad::OpenPuzzle << u"kind12.ql5"_s << u"Invalid File"_s
            << u"Try Importing Old QL Files from the File menu option."_s << application;
        QTest::newRow("open progress, kind 12 v5")
            << LoadRoad::OpenProgress << u"kind12.ql5"_s << u"Invalid File Error"_s
            << u"Try Importing Old QL Files from the File menu option."_s << window;
        QTest::newRow("open, kind 12 v6")
            << LoadRoad::OpenPuzzle << u"kind12.ql6"_s << u"Invalid File Error"_s
            << u"Only Crosword Quorlin V5 & V7 can be played!"_s << window;
        QTest::newRow("open, 30 columns") << LoadRoad::OpenPuzzle << u"width26.qlwtext"_s
                                          << kLoadingError << kLoadingError2 << application;
    }
    void roadsSayTheirOwnWords()
    {
        QFETCH(LoadRoad, road);
        QFETCH(QString, fixtureName);
        QFETCH(QString, text);
        QFETCH(QString, explanation);
        QFETCH(MessageSpec::Modality, modality);
        const ReadResult read = stagePuzzleFile(copy(fixtureName, fixtureName), false);
        reportRefusedFile(road, read);
        QCOMPARE(m_fx->dialogs.shown().size(), 1);
        QCOMPARE(m_fx->dialogs.shown().constFirst().text, text);
        QCOMPARE(m_fx->dialogs.shown().constFirst().informativeText, explanation);
        QCOMPARE(m_fx->dialogs.shown().constFirst().modality, modality);
    }

    // A reader takes at most the cap and one byte, also from a file whose size says less than
    // it holds (a file of /proc says 0), so a file growing while it is read is refused too.
    void readsNoMoreThanTheCap_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: /proc/self/status
        QTest::addColumn<qint64>("mostBytes");
        QTest::addColumn<FileRefusal>("refusal");
        QTest::newRow("the cap") << QByteArray(10, 'x') << qint64(10) << FileRefusal::None;
        QTest::newRow("a byte more") << QByteArray(11, 'x') << qint64(10) << FileRefusal::TooLarge;
        QTest::newRow("says 0, holds more") << QByteArray() << qint64(100) << FileRefusal::TooLarge;
        QTest::newRow("says 0, read whole") << QByteArray() << qint64(1 << 20) << FileRefusal::None;
    }
    void readsNoMoreThanTheCap()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, mostBytes);
        QFETCH(FileRefusal, refusal);
        QString path = u"/proc/self/status"_s;
        if (!content.isEmpty()) {
            path = m_fx->dir.filePath(u"file"_s);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        } else {
            QCOMPARE(QFileInfo(path).size(), 0);
        }
        const FileBytes read = readRegularFile(path, mostBytes);
        QCOMPARE(read.refusal, refusal);
        if (refusal == FileRefusal::None) {
            QVERIFY(!read.bytes.isEmpty());
            if (!content.isEmpty())
                QCOMPARE(read.bytes, content);
        } else {
            QVERIFY(read.bytes.isEmpty());
        }
    }

    void versionNoteOnlyForVersion5()
    {
        showVersionNote(stagePuzzleFile(copy(u"tiny.qlwtext"_s, u"a.qlwtext"_s), false));
        QVERIFY(m_fx->dialogs.shown().isEmpty());
        showVersionNote(stagePuzzleFile(copy(u"kind12.ql5"_s, u"b.ql5"_s), false));
        QCOMPARE(m_fx->dialogs.shown().size(), 1);
        QCOMPARE(m_fx->dialogs.shown().constFirst().kind, MessageSpec::Kind::Plain);
        QCOMPARE(m_fx->dialogs.shown().constFirst().text, u"Version 5 File"_s);
    }

    // No file: the clue lists are refilled from the model, which counts as saved.
    void noFileRefillsTheLists()
    {
        Globals::gsavecrossword = false;
        Globals::OpenFW(QString());
        QCOMPARE(m_fx->view.calls, QStringList({u"showclues"_s}));
        QCOMPARE(m_fx->view.playpickAtShowclues, 1);
        QVERIFY(Globals::gsavecrossword);
    }
};

QTEST_MAIN(TestPuzzleLoading)
#include "TestPuzzleLoading.moc"
