#include "FileRoads.h"
#include "app/SaveprogressWnd.h"
#include "puzzle/QLPFileTypes.h"
#include "support/LargePhoto.h"
#include "support/RoadJob.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace FileRoads;

Q_DECLARE_METATYPE(FileRoads::Road)

namespace {

const QString kLoadingError = u"File Loading Error"_s;

void addRoads(const char *name, const std::function<void(QTestData &)> &columns)
{
    const std::pair<Road, const char *> roads[] = {{Road::Launch, "launch"},
                                                   {Road::DropOnWindow, "drop on window"},
                                                   {Road::DropOnFrame, "drop on frame"},
                                                   {Road::FileOpen, "File > Open"}};
    for (const auto &[road, roadName] : roads) {
        QTestData &row = QTest::addRow("%s, %s", name, roadName) << road;
        columns(row);
    }
}

// The boxes shown, by their main text; the save prompt of the Open command left out.
QStringList texts(const FakeDialogs &dialogs)
{
    QStringList shown;
    for (const MessageSpec &spec : dialogs.shown()) {
        if (spec.buttons.value(0) != u"&Save"_s)
            shown.append(spec.text);
    }
    return shown;
}

} // namespace

class TestOpening final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;

    // A progress file opened and answered, its answers not saved.
    void openTypedPuzzle()
    {
        Startup::openDocument(copy(m_dir->path(), u"tiny.qlptext"_s, u"Typed.qlptext"_s));
        QCOMPARE(PlayerWnd::get().windowTitle(), u"Crossword Quorlin Player V7 - Typed.qlptext"_s);
        typeAnswers();
        m_dialogs->clear();
    }

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_dir = std::make_unique<QTemporaryDir>();
        Startup::kindText = [](const QString &) { return QString(); };
        PlayerWnd::get().show();
    }
    void cleanup()
    {
        Startup::kindText = nullptr;
        WindowFixture::tearDown();
        m_dialogs.reset();
        m_dir.reset();
    }

    void opensEveryFixture_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        const auto fixtureRows = [](const char *name, const QString &fixtureName,
                                    const QString &as) {
            addRoads(name, [&](QTestData &row) { row << fixtureName << as; });
        };
        fixtureRows("puzzle", u"tiny.qlwtext"_s, u"tiny.qlwtext"_s);
        fixtureRows("LF", u"tiny-lf.qlwtext"_s, u"tiny-lf.qlwtext"_s);
        fixtureRows("CR", u"tiny-cr.qlwtext"_s, u"tiny-cr.ql6"_s);
        fixtureRows("BOM", u"tiny-bom.qlwtext"_s, u"tiny-bom.QLWTEXT"_s);
        fixtureRows("version 5", u"tiny.ql5"_s, u"tiny.ql5"_s);
        fixtureRows("progress", u"tiny.qlptext"_s, u"Week1.QlPtExT"_s);
        fixtureRows("progress as .qlp", u"tiny.qlptext"_s, u"week1.qlp"_s);
        fixtureRows("beyond ASCII", u"nonascii.qlptext"_s, u"nonascii.qlptext"_s);
        fixtureRows("picture", u"picture.qlptext"_s, u"picture.qlptext"_s);
    }
    // By every road the file shows as the new puzzle: its title, its clue lists with the first
    // Across clue current, no peeks, nothing to save; only the Open command notes version 5.
    void opensEveryFixture()
    {
        QFETCH(Road, road);
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        openTypedPuzzle();
        const Puzzle::ReadResult expected = Puzzle::readPuzzleFile(
            fixture(fixtureName), QLPFileTypes::readsPlayerWords(as), Globals::puzzle, {});
        const QString path = copy(m_dir->path(), fixtureName, as);

        open(road, path, *m_dialogs);

        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - "_s + as);
        QCOMPARE(Globals::savevolfile, path);
        QVERIFY(Globals::puzzle.list == expected.puzzle.list);
        QVERIFY(Globals::puzzle.letter == expected.puzzle.letter);
        QVERIFY(Globals::puzzle.pletter == expected.puzzle.pletter);
        QCOMPARE(Globals::Playerpassword, expected.puzzle.Playerpassword);
        QCOMPARE(Globals::newbmp, expected.puzzle.newbmp);
        QVERIFY(window.playwords == expected.playwords);
        QCOMPARE(window.AcrossLBox()->rowCount(), int(Globals::ac));
        QCOMPARE(window.CurrentClueEF()->text(), Globals::clist(Globals::acl(1)));
        QCOMPARE(window.playpick, Globals::acl(1));
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(window.Hintcnt1()->text(), u"0"_s);
        QVERIFY(Globals::gsavecrossword);
        window.updateMenuItems();
        QVERIFY(!window.FileSave()->isEnabled());
        const bool note = road == Road::FileOpen && expected.version == 5;
        QCOMPARE(texts(*m_dialogs), note ? QStringList{u"Version 5 File"_s} : QStringList());
    }

    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QStringList>("handedOver"); // what launch and drops say
        QTest::addColumn<QStringList>("opened");     // what the Open command says
        const auto refusedRows = [](const char *name, const QString &fixtureName, const QString &as,
                                    const QStringList &handedOver, const QStringList &opened) {
            addRoads(name,
                     [&](QTestData &row) { row << fixtureName << as << handedOver << opened; });
        };
        refusedRows("version 4", u"version4.qlwtext"_s, u"old.qlwtext"_s,
                    {u"Old V3 & 4 Files not supported in this version of the Player!"_s},
                    {u"Old Files not supported in this version"_s});
        refusedRows("kind 12, v6", u"kind12.ql6"_s, u"k.ql6"_s, {u"Invalid File Error"_s},
                    {u"Invalid File Error"_s});
        refusedRows("kind 12, v5", u"kind12.ql5"_s, u"k.ql5"_s, {u"Invalid File Error"_s},
                    {u"Version 5 File"_s, u"Invalid File"_s});
        refusedRows("30 columns", u"width26.qlwtext"_s, u"w.qlwtext"_s, {kLoadingError},
                    {kLoadingError});
        refusedRows("101 player's words", u"words101.qlptext"_s, u"Typed.qlptext"_s,
                    {kLoadingError}, {kLoadingError});
        refusedRows("cut after its placed words", u"cut-after-placed-words.qlwtext"_s,
                    u"cut.qlwtext"_s, {kLoadingError}, {kLoadingError});
        // Inputs the fuzzer found: a negative grid size in a file that ends after it (the grid
        // size alone is refused in a whole file too: TestPuzzleFileReader).
        refusedRows("negative height", u"fuzz/no-width-negative-height"_s, u"h.qlwtext"_s,
                    {kLoadingError}, {kLoadingError});
        refusedRows("negative width", u"fuzz/negative-width"_s, u"w.qlptext"_s, {kLoadingError},
                    {kLoadingError});
    }
    // After a refused or damaged file the previous puzzle stays with its answers, title, save
    // target and unsaved state: a later Save writes it to its own file, not to the refused one.
    void refusedFileChangesNothing()
    {
        QFETCH(Road, road);
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        QFETCH(QStringList, handedOver);
        QFETCH(QStringList, opened);
        openTypedPuzzle();
        QTemporaryDir other;
        const QString path = copy(other.path(), fixtureName, as);
        const Shown before = Shown::now();

        open(road, path, *m_dialogs);

        QCOMPARE(texts(*m_dialogs), road == Road::FileOpen ? opened : handedOver);
        const Shown after = Shown::now();
        QVERIFY(after.puzzle.pletter == before.puzzle.pletter);
        QVERIFY(after.puzzle.list == before.puzzle.list);
        QCOMPARE(after.puzzle.xzone, before.puzzle.xzone);
        QCOMPARE(after.puzzle.totalwords, before.puzzle.totalwords);
        QCOMPARE(after.puzzle.Playerpassword, before.puzzle.Playerpassword);
        QVERIFY(after.playwords == before.playwords);
        QCOMPARE(after.title, before.title);
        QCOMPARE(after.currentfile, before.currentfile);
        QCOMPARE(after.currentdir, before.currentdir);
        QCOMPARE(after.savevolfile, before.savevolfile);
        QCOMPARE(after.hintCount, before.hintCount);
        QCOMPARE(after.clue, before.clue);
        QCOMPARE(after.acrossRows, before.acrossRows);
        QCOMPARE(after.peeks, before.peeks);
        QVERIFY(!after.saved);
    }

    // A FIFO under a puzzle's or a progress file's name is refused by every road before it is
    // opened: opening it would wait for a writer for good, and the window with it. Each road
    // runs in a process of its own with a deadline.
    void fifoIsRefusedByEveryRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("name");
        for (const char *road : {"launch", "drop-window", "drop-frame", "open"}) {
            for (const char *name : {"x.qlwtext", "x.qlptext"})
                QTest::addRow("%s, %s", road, name) << QString::fromLatin1(road)
                                                    << QString::fromLatin1(name);
        }
    }
    void fifoIsRefusedByEveryRoad()
    {
        QFETCH(QString, road);
        QFETCH(QString, name);
        const QString fifo = m_dir->filePath(name);
        QVERIFY(makeFifo(fifo));
        const RoadJobRun run = runRoadJob({road, fifo});
        QVERIFY2(run.ended, "the road waited on the FIFO");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines,
                 QStringList{kLoadingError + u'\t' +
                             u"\"%1\" is not a regular file; it was not opened."_s.arg(name)});
    }

    // Memory that runs out while a file is read gives "File Loading Error" with that reason,
    // not silence. The process may map 64 MB more than it has, and the file is 192 MB.
    void memoryRunningOutIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves its own address space, so no limit on it can be set");
#endif
        const QString path = m_dir->filePath(u"big.qlwtext"_s);
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(192) << 20)); // sparse
        big.close();
        const RoadJobRun run = runRoadJob({u"launch"_s, path, u"64"_s});
        QVERIFY2(run.ended, run.errors.constData());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{kLoadingError + u'\t' +
                                        u"There is not enough memory to load \"big.qlwtext\"."_s});
    }

    // A picture tail too large to decode at full size comes in scaled down to 4,096 pixels on
    // its longer side, so the puzzle shows it and the next save keeps it.
    void largePictureTailOpensScaledDown()
    {
        openTypedPuzzle();
        QByteArray bytes = fixture(u"tiny.qlptext"_s);
        QVERIFY(bytes.endsWith("\r\n0\r\n"));
        bytes.chop(3); // the picture flag "0"
        bytes += "11\r\n*BMP*" + largePhotoJpeg();
        const QString path = m_dir->filePath(u"Photo.qlptext"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        open(Road::FileOpen, path, *m_dialogs);
        QCOMPARE(texts(*m_dialogs), QStringList());
        QCOMPARE(PlayerWnd::get().windowTitle(), u"Crossword Quorlin Player V7 - Photo.qlptext"_s);
        QCOMPARE(Globals::Clipart.size(), QSize(4096, 4096));
        QVERIFY(isPhotoRed(Globals::Clipart.pixelColor(4000, 100)));
        QCOMPARE(Globals::newbmp, 1);

        typeAnswers();
        PlayerWnd::get().updateMenuItems();
        PlayerWnd::get().FileSave()->trigger();
        if (SaveprogressWnd::exists())
            SaveprogressWnd::get().close();
        const Puzzle::ReadResult saved =
            Puzzle::readPuzzleFile(contents(path), true, Globals::puzzle, {});
        QCOMPARE(saved.status, Puzzle::ReadStatus::Loaded);
        QCOMPARE(saved.puzzle.newbmp, 1);
        QCOMPARE(saved.puzzle.Clipart.size(), QSize(4096, 4096));
    }

    void drops_data()
    {
        QTest::addColumn<bool>("onWindow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offered");  // the drag is taken at all
        QTest::addColumn<QString>("shown"); // the box's text; "" when the file opens
        QTest::addColumn<QString>("explanation");
        const QString error = u"File Error"_s, unknown = u"File type not recognised"_s;
        QTest::newRow("window, .qlw")
            << true << u"a.qlw"_s << QString() << true << error << unknown;
        QTest::newRow("frame, .qlw")
            << false << u"a.qlw"_s << QString() << true << unknown << QString();
        QTest::newRow("window, of our kind") << true << u"notes.txt"_s << u"dodadadur iziziv file"_s
                                             << true << QString() << QString();
        QTest::newRow("frame, of our kind") << false << u"notes.txt"_s << u"Dodadadur Iziziv File"_s
                                            << true << QString() << QString();
        QTest::newRow("window, other file")
            << true << u"notes.txt"_s << u"Plain text"_s << false << QString() << QString();
        QTest::newRow("frame, other file")
            << false << u"notes.txt"_s << QString() << false << QString() << QString();
    }
    // The window and the frame take drags of the two file types; the handlers' own test then
    // opens or refuses the file, each with its own box.
    void drops()
    {
        QFETCH(bool, onWindow);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, offered);
        QFETCH(QString, shown);
        QFETCH(QString, explanation);
        Startup::kindText = [kind](const QString &) { return kind; };
        openTypedPuzzle();
        PlayerWnd &window = PlayerWnd::get();
        const QString title = window.windowTitle();
        const QString path = copy(m_dir->path(), u"tiny.qlwtext"_s, name);

        QWidget *target = onWindow ? static_cast<QWidget *>(&window) : window.Canvas2();
        QCOMPARE(drop(target, {QUrl::fromLocalFile(path)}), offered);

        if (!offered || !shown.isEmpty()) {
            QCOMPARE(window.windowTitle(), title);
            QVERIFY(!Globals::gsavecrossword);
        } else {
            QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - "_s + name);
        }
        QCOMPARE(m_dialogs->shown().size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty()) {
            const MessageSpec &box = m_dialogs->shown().constFirst();
            QCOMPARE(box.text, shown);
            QCOMPARE(box.informativeText, explanation);
            QCOMPARE(box.kind, onWindow ? MessageSpec::Kind::Message : MessageSpec::Kind::Plain);
        }
    }

    // Of several files dropped at once only the first is opened; an item that is no file on
    // this computer is refused by both handlers.
    void dropItems()
    {
        PlayerWnd &window = PlayerWnd::get();
        const QString first = copy(m_dir->path(), u"tiny.qlwtext"_s, u"first.qlwtext"_s);
        const QString second = copy(m_dir->path(), u"tiny.ql5"_s, u"second.ql5"_s);
        QVERIFY(drop(window.Canvas2(), {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - first.qlwtext"_s);
        QVERIFY(m_dialogs->shown().isEmpty());

        QMimeData remote;
        remote.setUrls({QUrl(u"https://example.net/a.qlptext"_s)});
        window.Event_DropObject(remote);
        window.Canvas2_DropObject(remote);
        QCOMPARE(m_dialogs->shown().size(), 2);
        for (const MessageSpec &box : m_dialogs->shown()) {
            QCOMPARE(box.text, u"File Error"_s);
            QCOMPARE(box.informativeText, u"File type not recognised"_s);
            QCOMPARE(box.buttons, QStringList({u"OK"_s}));
        }
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - first.qlwtext"_s);
    }

    // A drop replaces unsaved answers without asking.
    void dropAsksNothing()
    {
        openTypedPuzzle();
        const QString path = copy(m_dir->path(), u"tiny.qlwtext"_s, u"new.qlwtext"_s);
        QVERIFY(drop(&PlayerWnd::get(), {QUrl::fromLocalFile(path)}));
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(Globals::pletter(2, 1), QString());
        QVERIFY(Globals::gsavecrossword);
    }

    // The Open command's dialog: where it starts, what it offers; cancelling it changes nothing.
    void openDialog()
    {
        openTypedPuzzle();
        Globals::gsavecrossword = true;
        const Shown before = Shown::now();
        PlayerWnd &window = PlayerWnd::get();
        m_dialogs->answerFile(QString());
        QVERIFY(window.runMenuHandler(u"FileOpen"_s));
        QCOMPARE(m_dialogs->shown().size(), 0);
        QCOMPARE(m_dialogs->fileDialogs().size(), 1);
        const FileDialogSpec &dialog = m_dialogs->fileDialogs().constFirst();
        QCOMPARE(dialog.parent, &window);
        QCOMPARE(dialog.title, u"Open Puzzle"_s);
        QCOMPARE(dialog.prompt, u"Open Crossword Quorlin Puzzle"_s);
        QCOMPARE(dialog.directory, m_dir->path());
        QCOMPARE(dialog.nameFilters, QLPFileTypes::openDialogFilters());
        QCOMPARE(Shown::now().title, before.title);
        QVERIFY(Shown::now().puzzle.pletter == before.puzzle.pletter);
    }

    // Qt's open dialog starts on its first filter, which shows both kinds of file and no other.
    void openDialogShowsBothKindsAtFirst()
    {
        const QStringList offered{u"a.qlptext"_s, u"b.qlp"_s, u"c.qlwtext"_s,
                                  u"d.ql5"_s,     u"e.qlw"_s, u"f.ql6"_s};
        for (const QString &name : offered + QStringList{u"g.txt"_s, u"h.qlptext.bak"_s}) {
            QFile file(m_dir->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_dialogs.reset(); // Qt's dialogs
        QString selected;
        QTimer::singleShot(0, [&selected] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            selected = dialog->selectedNameFilter();
            dialog->reject();
        });
        FileDialogSpec spec;
        spec.directory = m_dir->path();
        spec.nameFilters = QLPFileTypes::openDialogFilters();
        QVERIFY(Dialogs::current().openFileName(spec).isEmpty());
        QCOMPARE(selected, spec.nameFilters.constFirst());

        const qsizetype open = selected.lastIndexOf(u'(');
        const QStringList patterns =
            selected.mid(open + 1, selected.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(QDir(m_dir->path()).entryList(patterns, QDir::Files, QDir::Name), offered);
    }
};

QTEST_MAIN(TestOpening)
#include "TestOpening.moc"
