/*
 * Exercises the save-changes prompt guarding Close, File > Exit and File > Open. FakeDialogs
 * answers the prompt and any file dialogs, and PlayerWnd::requestQuit counts quit requests instead
 * of ending the run. Each test copies a fixture puzzle into a fresh temporary directory under a
 * chosen name, opens it and types answers. It then checks the window, the saved flag
 * Globals::gsavecrossword, the file's bytes and the geometry file. init deletes the geometry file
 * first, so its presence afterwards shows that a Close or Exit went through.
 */
#include "FileRoads.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace FileRoads;

namespace {

enum class Site { Close, Exit, FileOpen };

QString geometryFile()
{
    // In outcomes, this file exists after a Close or Exit exactly when the command went on.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/QLP7Win"_s;
}

} // namespace

Q_DECLARE_METATYPE(Site)

class TestSavePromptSites final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_quits = 0;

private slots:
    void init()
    {
        WindowFixture::setUp();
        QFile::remove(geometryFile());
        m_dialogs = std::make_unique<FakeDialogs>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_quits = 0;
        PlayerWnd::requestQuit = [this] { ++m_quits; };
        // kindText is replaced by a lambda that returns an empty string for any input.
        Startup::kindText = [](const QString &) { return QString(); };
        PlayerWnd::get().show();
    }
    void cleanup()
    {
        PlayerWnd::requestQuit = nullptr;
        Startup::kindText = nullptr;
        WindowFixture::tearDown();
        m_dialogs.reset();
        m_dir.reset();
    }

    void outcomes_data()
    {
        QTest::addColumn<Site>("site");
        QTest::addColumn<QString>("fileName"); // the current file
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("button");     // "" closes the box without a button
        QTest::addColumn<QString>("saveDialog"); // the save dialog's answer; "-" none shown
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("written");
        const std::pair<Site, const char *> sites[] = {
            {Site::Close, "close"}, {Site::Exit, "Exit"}, {Site::FileOpen, "File > Open"}};
        const QString none = u"-"_s;
        struct Outcome
        {
            const char *name;
            QString fileName;
            bool unsaved;
            QString button, saveDialog;
            bool goesOn, written;
        };
        // The file name picks the save route. The "Puzzle.QlpText" row saves in place with no
        // dialog, while the .qlwtext and .qlp rows go through the save dialog. The last row's
        // target lies beneath an existing file, so it cannot be written.
        const Outcome outcomes[] = {
            {"nothing unsaved", u"a.qlptext"_s, false, QString(), none, true, false},
            {"Cancel", u"a.qlptext"_s, true, u"Cancel"_s, none, false, false},
            {"box closed", u"a.qlptext"_s, true, QString(), none, false, false},
            {"Don't Save", u"a.qlptext"_s, true, u"&Don't Save"_s, none, true, false},
            {"Save in place", u"Puzzle.QlpText"_s, true, u"&Save"_s, none, true, true},
            {"Save through the dialog", u"a.qlwtext"_s, true, u"&Save"_s, u"Saved.qlptext"_s, true,
             true},
            {"Save, dialog cancelled", u"a.qlp"_s, true, u"&Save"_s, QString(), false, false},
            {"Save, cannot write", u"a.qlwtext"_s, true, u"&Save"_s, u"a.qlwtext/x.qlptext"_s,
             false, false},
        };
        // Every outcome is run at every site, giving 3 × 8 = 24 rows.
        for (const auto &[site, siteName] : sites) {
            for (const Outcome &o : outcomes) {
                QTest::addRow("%s, %s", siteName, o.name)
                    << site << o.fileName << o.unsaved << o.button << o.saveDialog << o.goesOn
                    << o.written;
            }
        }
    }
    // The save prompt at every guarded command: the command goes on with nothing unsaved,
    // after "&Don't Save" and after a written save; Cancel, a closed box, a cancelled save
    // dialog and a failed write keep the window, the answers and their unsaved state.
    void outcomes()
    {
        QFETCH(Site, site);
        QFETCH(QString, fileName);
        QFETCH(bool, unsaved);
        QFETCH(QString, button);
        QFETCH(QString, saveDialog);
        QFETCH(bool, goesOn);
        QFETCH(bool, written);
        PlayerWnd &window = PlayerWnd::get();
        const QString path = copy(m_dir->path(), u"tiny.qlptext"_s, fileName);
        Startup::openDocument(path);
        typeAnswers();
        // The flag is true when the answers count as saved.
        Globals::gsavecrossword = !unsaved;
        const QByteArray before = contents(path);
        m_dialogs->clear();
        if (unsaved)
            m_dialogs->answer(button);
        // A save dialog answer is queued only for rows that expect one. An empty name cancels that
        // dialog.
        if (saveDialog != u"-"_s)
            m_dialogs->answerFile(saveDialog.isEmpty() ? QString() : m_dir->filePath(saveDialog));
        // The Open command's own dialog, when it comes, is cancelled.
        m_dialogs->answerFile(QString());

        bool windowClosed = false;
        switch (site) {
        case Site::Close:
            windowClosed = window.close();
            break;
        case Site::Exit:
            QVERIFY(window.runMenuHandler(u"FileQuit"_s));
            break;
        case Site::FileOpen:
            QVERIFY(window.runMenuHandler(u"FileOpen"_s));
            break;
        }

        QCOMPARE(m_dialogs->shown().isEmpty(), !unsaved);
        if (unsaved) {
            const MessageSpec &prompt = m_dialogs->shown().constFirst();
            QCOMPARE(prompt.text,
                     u"Do you want to save changes to this document before closing?"_s);
            QCOMPARE(prompt.buttons, QStringList({u"&Save"_s, u"Cancel"_s, u"&Don't Save"_s}));
            QCOMPARE(prompt.modality, MessageSpec::Modality::Window);
            QCOMPARE(prompt.parent, &window);
        }
        const qsizetype saveDialogs = saveDialog == u"-"_s ? 0 : 1;
        if (site == Site::FileOpen) {
            // At File > Open, a command that goes on also shows Open's own file dialog, which adds
            // one to the count.
            QCOMPARE(m_dialogs->fileDialogs().size(), saveDialogs + (goesOn ? 1 : 0));
            QCOMPARE(m_quits, 0);
        } else {
            QCOMPARE(m_dialogs->fileDialogs().size(), saveDialogs);
            QCOMPARE(m_quits, goesOn ? 1 : 0);
            QCOMPARE(QFileInfo::exists(geometryFile()), goesOn);
        }
        QCOMPARE(windowClosed, site == Site::Close && goesOn);
        // The answers are still there; they count as saved only once written (or dropped).
        QCOMPARE(Globals::pletter(2, 1), u"A"_s);
        QCOMPARE(window.playwords(1), u"CA"_s);
        // Don't Save counts as saved except before File > Open, whose cancelled Open dialog leaves
        // the answers unsaved. For example, "File > Open, Don't Save" expects false.
        const bool nowSaved =
            !unsaved || written || (button == u"&Don't Save"_s && site != Site::FileOpen);
        QCOMPARE(Globals::gsavecrossword, nowSaved);
        // Only a save in place rewrites the opened file; a save through the dialog writes
        // elsewhere.
        if (written && saveDialog == u"-"_s)
            QVERIFY(contents(path) != before);
        else
            QCOMPARE(contents(path), before);
    }

    // "&Don't Save" before File > Open: the new puzzle replaces the answers, which count as
    // saved; with the open dialog cancelled the old answers stay and still count as unsaved.
    void dontSaveThenOpen()
    {
        PlayerWnd &window = PlayerWnd::get();
        Startup::openDocument(copy(m_dir->path(), u"tiny.qlptext"_s, u"a.qlptext"_s));
        typeAnswers();
        const QString other = copy(m_dir->path(), u"tiny.qlwtext"_s, u"b.qlwtext"_s);
        m_dialogs->answer(u"&Don't Save"_s);
        // The Open dialog is answered with the copied b.qlwtext.
        m_dialogs->answerFile(other);
        QVERIFY(window.runMenuHandler(u"FileOpen"_s));
        QCOMPARE(window.windowTitle(), u"Crossword Quorlin Player V7 - b.qlwtext"_s);
        // The newly opened puzzle holds no answer in the cell typed earlier.
        QCOMPARE(Globals::pletter(2, 1), QString());
        QVERIFY(Globals::gsavecrossword);
        // With nothing unsaved, close goes through without a prompt and requests one quit.
        QVERIFY(window.close());
        QCOMPARE(m_quits, 1);
    }

    // File > Exit ends the event loop; the window's close on the way asks nothing more.
    void exitEndsTheRun()
    {
        // The hook is cleared, so FileQuit ends the event loop itself.
        PlayerWnd::requestQuit = nullptr;
        Startup::openDocument(copy(m_dir->path(), u"tiny.qlptext"_s, u"a.qlptext"_s));
        typeAnswers();
        m_dialogs->clear();
        m_dialogs->answer(u"&Don't Save"_s);
        // The command is queued so that it runs inside exec below.
        QTimer::singleShot(0, [] { PlayerWnd::get().runMenuHandler(u"FileQuit"_s); });
        // Only a run that did not end comes here.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        // exec returns 0 only when the Exit ended the loop; the 10-second timer exits with 1.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QVERIFY(QFileInfo::exists(geometryFile()));
        QVERIFY(!PlayerWnd::get().isVisible());
    }
};

QTEST_MAIN(TestSavePromptSites)
#include "TestSavePromptSites.moc"
