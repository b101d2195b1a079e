#include "FileRoads.h"
#include "app/SaveprogressWnd.h"
#include "app/WindowGeometry.h"
#include "puzzle/ProgressFileWriter.h"
#include "puzzle/ProgressSaving.h"
#include "support/FileSizeLimit.h"

#include <QDesktopServices>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>

using namespace Qt::StringLiterals;
using namespace FileRoads;

// Takes the web addresses the program hands to the system.
class UrlRecorder final : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestSaving final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString openTyped(const QString &fixtureName, const QString &as)
    {
        const QString path = copy(m_dir->path(), fixtureName, as);
        Startup::openDocument(path);
        typeAnswers();
        m_dialogs->clear();
        return path;
    }

    static void chooseSave()
    {
        PlayerWnd &window = PlayerWnd::get();
        window.updateMenuItems();
        window.FileSave()->trigger();
    }

    static void closeNotice()
    {
        if (SaveprogressWnd::exists())
            SaveprogressWnd::get().close();
        QTRY_VERIFY(!SaveprogressWnd::exists());
    }

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_dir = std::make_unique<QTemporaryDir>();
        Startup::kindText = [](const QString &) { return QString(); };
        Puzzle::showSaveNotice = Startup::showSaveNotice;
        PlayerWnd::get().show();
    }
    void cleanup()
    {
        closeNotice();
        Puzzle::showSaveNotice = nullptr;
        Startup::kindText = nullptr;
        WindowFixture::tearDown();
        m_dialogs.reset();
        m_dir.reset();
    }

    void nothingToSave()
    {
        PlayerWnd &window = PlayerWnd::get();
        QVERIFY(window.runMenuHandler(u"FileSave"_s));
        QVERIFY(window.runMenuHandler(u"FileSaveAs"_s));
        QCOMPARE(m_dialogs->shown().size(), 2);
        for (const MessageSpec &box : m_dialogs->shown()) {
            QCOMPARE(box.text, u"Save Error"_s);
            QCOMPARE(box.informativeText, u"Nothing to Save"_s);
            QCOMPARE(box.parent, &window);
        }
        QVERIFY(m_dialogs->fileDialogs().isEmpty());
        window.updateMenuItems();
        QVERIFY(!window.FileSave()->isEnabled());
    }

    // Save writes an opened progress file in place and shows the notice, which closes itself
    // 1500 ms after it opened; a second Save in that time finds the same notice.
    void saveInPlaceShowsTheNotice()
    {
        const QString path = openTyped(u"tiny.qlptext"_s, u"Game.qlptext"_s);
        const QByteArray expected =
            Puzzle::writeProgressFile(Globals::puzzle, PlayerWnd::get().playwords).bytes;
        chooseSave();
        QVERIFY(m_dialogs->fileDialogs().isEmpty());
        QCOMPARE(contents(path), expected);
        QVERIFY(Globals::gsavecrossword);

        QVERIFY(SaveprogressWnd::exists());
        SaveprogressWnd *notice = &SaveprogressWnd::get();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), u"Save"_s);
        QCOMPARE(notice->StaticText1()->text(), u"Crossword Save Successful!"_s);
        QCOMPARE(notice->size(), QSize(378, 87));
        QCOMPARE(notice->parentWidget(), &PlayerWnd::get());
        QVERIFY(notice->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!notice->ImageWell1()->pixmap().isNull());
        QCOMPARE(notice->Timer1()->interval(), 1500);
        QVERIFY(notice->Timer1()->isSingleShot());

        // A restarted timer would run under a new id.
        QVERIFY(notice->Timer1()->isActive());
        const int timer = notice->Timer1()->timerId();
        Globals::gsavecrossword = false;
        chooseSave();
        QCOMPARE(&SaveprogressWnd::get(), notice);
        QCOMPARE(notice->Timer1()->timerId(), timer);
        QTRY_VERIFY_WITH_TIMEOUT(!SaveprogressWnd::exists(), 5000);

        // Closed by hand, the next Save opens a fresh one with a timer of its own.
        Globals::gsavecrossword = false;
        chooseSave();
        QPointer<SaveprogressWnd> closed = &SaveprogressWnd::get();
        closed->close();
        QTRY_VERIFY(!closed);
        Globals::gsavecrossword = false;
        chooseSave();
        QVERIFY(SaveprogressWnd::exists());
        QVERIFY(SaveprogressWnd::get().Timer1()->isActive());
    }

    // A puzzle file is saved as progress through the dialog; opened again, it shows the answers
    // typed, and the next Save and a Save As write the same bytes.
    void saveReopenAndCompare()
    {
        openTyped(u"tiny.qlwtext"_s, u"sample.qlwtext"_s);
        PlayerWnd &window = PlayerWnd::get();
        m_dialogs->answerFile(m_dir->filePath(u"Solved"_s));
        chooseSave();
        QCOMPARE(m_dialogs->fileDialogs().size(), 1);
        QCOMPARE(m_dialogs->fileDialogs().constFirst().suggestedName, u"Sample.qlptext"_s);
        QCOMPARE(m_dialogs->fileDialogs().constFirst().parent, &window);
        const QString saved = m_dir->filePath(u"Solved.qlptext"_s);
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - Solved.qlptext"_s);
        QVERIFY(SaveprogressWnd::exists());
        const QByteArray bytes = contents(saved);
        QVERIFY(!bytes.isEmpty());

        // Opened again through File > Open, without a question, as nothing is unsaved.
        Globals::initialise();
        Globals::gsavecrossword = true;
        m_dialogs->answerFile(saved);
        window.updateMenuItems();
        window.FileOpen()->trigger();
        QCOMPARE(Globals::pletter(2, 1), u"A"_s);
        QCOMPARE(window.playwords(1), u"CA"_s);
        QCOMPARE(Globals::currentfile, u"Solved.qlptext"_s);
        QVERIFY(Globals::gsavecrossword);

        Globals::gsavecrossword = false;
        chooseSave();
        QCOMPARE(m_dialogs->fileDialogs().size(), 2);
        QCOMPARE(contents(saved), bytes);

        const QString copyOf = m_dir->filePath(u"Copy.qlptext"_s);
        m_dialogs->answerFile(copyOf);
        QVERIFY(window.runMenuHandler(u"FileSaveAs"_s));
        QCOMPARE(m_dialogs->fileDialogs().size(), 3);
        QCOMPARE(m_dialogs->fileDialogs().constLast().suggestedName, u"Untitled.qlptext"_s);
        QCOMPARE(m_dialogs->fileDialogs().constLast().parent, nullptr);
        QCOMPARE(contents(copyOf), bytes);
        QCOMPARE(Globals::savevolfile, copyOf);
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void saveThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("tooManyWords");
        QTest::newRow("Save, folder is a file") << u"FileSave"_s << false;
        QTest::newRow("Save As, folder is a file") << u"FileSaveAs"_s << false;
        QTest::newRow("Save in place, 101 entries") << u"FileSave"_s << true;
        QTest::newRow("Save As over the file, 101 entries") << u"FileSaveAs"_s << true;
    }
    // The tests run as root, so a file that cannot be written is one whose folder is a regular
    // file. The box says so; the puzzle stays unsaved and the old file keeps every byte.
    void saveThatCannotBeWritten()
    {
        QFETCH(QString, command);
        QFETCH(bool, tooManyWords);
        PlayerWnd &window = PlayerWnd::get();
        const QString path = openTyped(u"tiny.qlptext"_s, u"Game.qlptext"_s);
        const QByteArray old = contents(path);
        const QString title = window.windowTitle();
        if (tooManyWords) {
            Globals::wcnt = 101;
            m_dialogs->answerFile(path);
        } else {
            if (command == u"FileSave"_s)
                Globals::currentfile = u"Game.qlwtext"_s;
            m_dialogs->answerFile(path + u"/Saved.qlptext"_s);
        }
        QVERIFY(window.runMenuHandler(command));

        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown().constFirst().text, u"File Saving Error"_s);
        // Too many words is no fault of the file or the folder: the box says what it is.
        QCOMPARE(m_dialogs->shown().constFirst().informativeText,
                 tooManyWords ? u"This puzzle has more than 100 words; its progress cannot be "
                                "saved."_s
                              : u"Problem saving crossword. The crossword may be corrupt or "
                                "permissions may be incorrect.\n"_s +
                                    qt_error_string(ENOTDIR));
        QCOMPARE(contents(path), old);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(Globals::savevolfile, path);
        QVERIFY(!Globals::gsavecrossword);
        QVERIFY(!SaveprogressWnd::exists());
        window.updateMenuItems();
        QVERIFY(window.FileSave()->isEnabled());
    }

    // A disk that fills before Ctrl+S: the progress file and the window geometry file are each
    // written in one go at their end (both fit in the file's write buffer), and that write
    // fails. The save says so and leaves the answers unsaved, so Ctrl+Q asks about them; the
    // geometry file is kept silently. Both old files keep every byte, and nothing is left
    // beside them. The window runs in a child process (savejob) that may write no file past
    // 8 bytes.
    void fullDiskKeepsTheOldFiles_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("room on the disk") << false;
        QTest::newRow("disk full") << true;
    }
    void fullDiskKeepsTheOldFiles()
    {
        QFETCH(bool, diskFull);
        const QString path = copy(m_dir->path(), u"tiny.qlptext"_s, u"Game.qlptext"_s);
        const QByteArray oldProgress = contents(path);
        const QString config = m_dir->filePath(u"config"_s);
        const QString geometry = config + u"/savejob/QLP7Win"_s;
        QVERIFY(QDir().mkpath(QFileInfo(geometry).absolutePath()));
        const QByteArray oldGeometry = "800\n600\n20\n30\n";
        {
            QFile file(geometry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(oldGeometry);
        }
        QProcess job;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, config);
        job.setProcessEnvironment(environment);
        if (diskFull)
            limitFileSize(job, 8);
        job.start(QStringLiteral(QLP_SAVEJOB), {path});
        QVERIFY(job.waitForFinished(60000));
        QCOMPARE(job.exitStatus(), QProcess::NormalExit);
        QCOMPARE(job.exitCode(), 0);
        const QString boxes = QString::fromUtf8(job.readAllStandardOutput());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"Game.qlptext"_s});
        QCOMPARE(QDir(QFileInfo(geometry).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"QLP7Win"_s});
        if (diskFull) {
            // The explanation's second line is the system's reason; savejob writes the line
            // break as it comes.
            QCOMPARE(boxes, u"File Saving Error\tProblem saving crossword. The crossword may be "
                            "corrupt or permissions may be incorrect.\n"_s +
                                qt_error_string(EFBIG) + u'\n' + App::kSaveMsg3(QString()) + u'\t' +
                                App::kSaveMsg4(QString()) + u'\n');
            QCOMPARE(contents(path), oldProgress);
            QCOMPARE(contents(geometry), oldGeometry);
        } else {
            QCOMPARE(boxes, QString());
            const QByteArray saved = contents(path);
            QVERIFY(saved != oldProgress);
            QVERIFY(contents(geometry) != oldGeometry);
            QVERIFY(WindowGeometry::parse(contents(geometry)));
        }
    }

    // Page Setup starts from the settings kept for the run and keeps them only when confirmed.
    void pageSetupKeepsItsSettings()
    {
        PlayerWnd &window = PlayerWnd::get();
        QList<QPageLayout::Orientation> offered;
        const auto turn = [&](QPrinter &printer) {
            offered.append(printer.pageLayout().orientation());
            printer.setPageOrientation(QPageLayout::Landscape);
        };
        m_dialogs->answerPageSetup(true, turn);
        QVERIFY(Globals::settings.isEmpty());
        QVERIFY(window.runMenuHandler(u"FilePageSetUp"_s));
        const QString settings = Globals::settings;
        QVERIFY(settings.contains(u"orientation=landscape"_s));

        m_dialogs->answerPageSetup(false, turn);
        QVERIFY(window.runMenuHandler(u"FilePageSetUp"_s));
        QCOMPARE(offered.constLast(), QPageLayout::Landscape);
        QCOMPARE(Globals::settings, settings);
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void helpPagesOpenInTheBrowser()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(u"https"_s, &recorder, "open");
        PlayerWnd &window = PlayerWnd::get();
        window.updateMenuItems();
        window.HelpPuzzleDownloads(1)->trigger();
        window.HelpWebSite()->trigger();
        window.HelpCrosswordQuorlin()->trigger();
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QCOMPARE(recorder.urls,
                 QList<QUrl>({QUrl(u"https://www.quorlinplayer.org/PuzzleDownloads.html"_s),
                              QUrl(u"https://www.quorlinplayer.org/QL7_Player.html"_s),
                              QUrl(u"https://www.quorlinplayer.org/QL_Creator_2.html"_s)}));
        QVERIFY(window.isVisible());
    }

    void speakCluesSaysItIsNotAvailable()
    {
        PlayerWnd &window = PlayerWnd::get();
        window.updateMenuItems();
        window.SpeakCluesOn()->trigger();
        window.SpeakCluesOn()->trigger();
        QCOMPARE(m_dialogs->shown().size(), 2);
        QCOMPARE(m_dialogs->shown().constFirst().text, u"Error Alert"_s);
        QCOMPARE(m_dialogs->shown().constFirst().informativeText,
                 u"This option is not available for Windows Users."_s);
        QVERIFY(window.SpeakCluesOn()->isChecked());
        QVERIFY(!window.SpeakCluesOff()->isChecked());
        window.SpeakCluesOff()->trigger();
        QVERIFY(window.SpeakCluesOff()->isChecked());
        QVERIFY(!window.SpeakCluesOn()->isChecked());
    }
};

QTEST_MAIN(TestSaving)
#include "TestSaving.moc"
