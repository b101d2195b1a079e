/*
 * Drives the three save routines on the global model, with a fresh SaveFixture for each test
 * function. The fixture provides a recording view, scripted file dialogs and a count of save
 * notices. Each test opens a fixture file with OpenFW, types an answer, saves, and then checks the
 * dialog's settings, the bytes on disk, the file state and title, the saved flag, notices,
 * repaints and any error box. A cancelled or failed save must leave the old file and all file
 * state as they were. A successful save must reopen to the same model and, for some inputs, save
 * again to identical bytes.
 */
#include "puzzle/ProgressSaving.h"

#include "PuzzleFiles.h"
#include "RecordingView.h"
#include "SaveFixture.h"
#include "puzzle/Globals.h"
#include "puzzle/PuzzleLoading.h"
#include "support/CatalogueKeys.h"
#include "support/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cerrno>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Puzzle;
using PuzzleFiles::differences;
using PuzzleFiles::fixture;

namespace {

enum class Routine { Save, SaveFirst, SaveAs };

// Maps each routine to its global save call, so one data-driven test can try all three.
bool run(Routine routine)
{
    switch (routine) {
    case Routine::Save:
        return Globals::SavePQL();
    case Routine::SaveFirst:
        return Globals::SavePQL1();
    case Routine::SaveAs:
        return Globals::SaveAsPQL();
    }
    return false;
}

// A missing or unreadable file gives empty bytes, which differ from any fixture.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These are the four things a save may move: the file name, its folder, the full save path and the
// window title. The defaulted == compares all four.
struct FileState
{
    QString currentfile, currentdir, savevolfile, title;
    bool operator==(const FileState &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Routine)

class TestProgressSaving final : public QObject
{
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(), so each test function gets a fresh folder,
    // model and dialog script.
    std::unique_ptr<SaveFixture> m_fx;

    QString copy(const QString &fixtureName, const QString &as) { return m_fx->copy(fixtureName, as); }

    // A puzzle opened from a file, with an answer typed since.
    QString openTyped(const QString &fixtureName, const QString &as)
    {
        const QString path = copy(fixtureName, as);
        Globals::OpenFW(path);
        // A totalwords of 0 means OpenFW loaded nothing, and every later check would be
        // meaningless.
        if (Globals::totalwords == 0)
            qFatal("%s did not open", qPrintable(as));
        // A typed letter and word, with the saved flag cleared, make the puzzle unsaved. Clearing
        // the calls and dialogs drops whatever opening recorded.
        Globals::pletter(2, 1) = u"A"_s;
        m_fx->view.playwords(1) = u"CA"_s;
        Globals::gsavecrossword = false;
        m_fx->view.calls.clear();
        m_fx->dialogs.clear();
        return path;
    }

    FileState fileState() const
    {
        return {Globals::currentfile, Globals::currentdir, Globals::savevolfile, m_fx->view.title()};
    }

    // A path that cannot be created: its folder is a regular file (the tests run as root, so
    // permissions would not stop them).
    QString unwritablePath()
    {
        // The fixture copied under this name is a regular file, so any path beneath it fails with
        // ENOTDIR.
        const QString blocker = copy(u"tiny.qlwtext"_s, u"blocker"_s);
        return blocker + u"/Saved.qlptext"_s;
    }

private slots:
    void init()
    {
        // Test mode points the standard folders at test locations, so the Documents folder used by
        // the dialog is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        m_fx = std::make_unique<SaveFixture>();
    }
    void cleanup() { m_fx.reset(); }

    // Save writes over an opened progress file without asking: the same bytes come back.
    void saveWritesInPlace()
    {
        const QString path = copy(u"tiny.qlptext"_s, u"Game.qlptext"_s);
        Globals::OpenFW(path);
        Globals::gsavecrossword = false;
        // The file is removed first, so its return proves the save wrote it anew.
        QVERIFY(QFile::remove(path));
        QVERIFY(Globals::SavePQL());
        QVERIFY(m_fx->dialogs.fileDialogs().isEmpty());
        QCOMPARE(contents(path), fixture(u"tiny.qlptext"_s));
        QCOMPARE(m_fx->notices, 1);
        QVERIFY(Globals::gsavecrossword);
        // Saving in place does not repaint the canvas.
        QVERIFY(!m_fx->view.calls.contains(u"invalidate"_s));
    }

    void saveAsksFirst_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("suggested");
        // From the rows, the suggested name comes from the opened name: sample.qlwtext gives
        // Sample.qlptext and my.puzzle.QL5 gives My.puzzle.qlptext. A puzzle with no file gets
        // Untitled.qlptext.
        QTest::newRow("built puzzle") << u"tiny.qlwtext"_s << QString() << u"Untitled.qlptext"_s;
        QTest::newRow("puzzle file")
            << u"tiny.qlwtext"_s << u"sample.qlwtext"_s << u"Sample.qlptext"_s;
        QTest::newRow(".QL5") << u"tiny.ql5"_s << u"my.puzzle.QL5"_s << u"My.puzzle.qlptext"_s;
        QTest::newRow("short progress name")
            << u"tiny.qlptext"_s << u"game.qlp"_s << u"Game.qlptext"_s;
    }
    // Save asks for a progress file when the puzzle has no file of that kind; the chosen file
    // becomes the current one and the next Save writes over it in place.
    void saveAsksFirst()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        QFETCH(QString, suggested);
        openTyped(fixtureName, as.isEmpty() ? u"built.qlwtext"_s : as);
        if (as.isEmpty()) {
            // Clearing all three file-state globals makes the opened puzzle look built, with no
            // file of any kind.
            Globals::currentfile.clear();
            Globals::currentdir.clear();
            Globals::savevolfile.clear();
        }
        const QString chosen = m_fx->dir.filePath(u"Chosen.qlptext"_s);
        m_fx->dialogs.answerFile(chosen);

        QVERIFY(Globals::SavePQL());

        QCOMPARE(m_fx->dialogs.fileDialogs().size(), 1);
        const FileDialogSpec &dialog = m_fx->dialogs.fileDialogs().constFirst();
        QCOMPARE(dialog.parent, &m_fx->window);
        QCOMPARE(dialog.title, QString());
        QCOMPARE(dialog.acceptCaption, QString());
        QCOMPARE(dialog.prompt, u"Select a location to Save your Crossword Quorlin Player File."_s);
        QCOMPARE(dialog.suggestedName, suggested);
        QCOMPARE(dialog.nameFilters, QStringList({u"Dodadadur Iziziv File (*.qlptext)"_s}));
        QCOMPARE(dialog.defaultSuffix, u"qlptext"_s);
        // With no file the dialog opens in Documents; otherwise it opens in the opened file's
        // folder.
        QCOMPARE(dialog.directory,
                 as.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : m_fx->dir.path());
        QCOMPARE(fileState(), (FileState{u"Chosen.qlptext"_s, m_fx->dir.path(), chosen,
                                         u"Crossword Quorlin Player V7 - Chosen.qlptext"_s}));
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(m_fx->notices, 1);

        Globals::gsavecrossword = false;
        // The second Save shows no new dialog, so the count stays at 1, and it adds a second
        // notice.
        QVERIFY(Globals::SavePQL());
        QCOMPARE(m_fx->dialogs.fileDialogs().size(), 1);
        QCOMPARE(m_fx->notices, 2);
    }

    void dialogsOfTheOtherSaves()
    {
        openTyped(u"tiny.qlwtext"_s, u"my.puzzle.qlwtext"_s);
        // The two empty answers cancel both dialogs, so each routine returns false after its
        // dialog is recorded.
        m_fx->dialogs.answerFile(QString());
        m_fx->dialogs.answerFile(QString());
        QVERIFY(!Globals::SavePQL1());
        QVERIFY(!Globals::SaveAsPQL());
        const FileDialogSpec first = m_fx->dialogs.fileDialogs().at(0);
        QCOMPARE(first.parent, &m_fx->window);
        QCOMPARE(first.title, u"Crossword Quorlin Player Save As"_s);
        // The prompt's save suggests My.qlptext for my.puzzle.qlwtext, unlike the name Save
        // suggests for a .QL5 file above.
        QCOMPARE(first.suggestedName, u"My.qlptext"_s);
        QCOMPARE(first.acceptCaption, QString());
        const FileDialogSpec saveAs = m_fx->dialogs.fileDialogs().at(1);
        // Save As has no parent window and its own title and button captions, but the same prompt
        // and filter as the prompt's save.
        QCOMPARE(saveAs.parent, nullptr);
        QCOMPARE(saveAs.title, u"Crossword Quorlin Player V7 Save As"_s);
        QCOMPARE(saveAs.acceptCaption, u"Save It!"_s);
        QCOMPARE(saveAs.cancelCaption, u"Cancel"_s);
        QCOMPARE(saveAs.suggestedName, u"My.qlptext"_s);
        QCOMPARE(saveAs.prompt, first.prompt);
        QCOMPARE(saveAs.nameFilters, first.nameFilters);
    }

    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<bool>("repaints");
        // A cancelled Save does not repaint, while the other two routines still invalidate the
        // canvas.
        QTest::newRow("Save") << Routine::Save << false;
        QTest::newRow("the prompt's save") << Routine::SaveFirst << true;
        QTest::newRow("Save As") << Routine::SaveAs << true;
    }
    // The save target stays, so a later Save still has its file.
    void cancelledDialogChangesNothing()
    {
        QFETCH(Routine, routine);
        QFETCH(bool, repaints);
        openTyped(u"tiny.qlwtext"_s, u"sample.qlwtext"_s);
        const FileState before = fileState();
        m_fx->dialogs.answerFile(QString());
        QVERIFY(!run(routine));
        QCOMPARE(m_fx->dialogs.fileDialogs().size(), 1);
        // A cancel moves no file state, leaves the puzzle unsaved, shows no box, gives no notice
        // and leaves no override cursor set.
        QCOMPARE(fileState(), before);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(m_fx->notices, 0);
        QVERIFY(m_fx->dialogs.shown().isEmpty());
        QCOMPARE(m_fx->view.calls.contains(u"invalidate"_s), repaints);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<bool>("tooManyWords");
        QTest::newRow("Save, folder is a file") << Routine::Save << false;
        QTest::newRow("Save, 101 word-list entries") << Routine::Save << true;
        QTest::newRow("prompt's save, folder is a file") << Routine::SaveFirst << false;
        QTest::newRow("prompt's save, 101 entries") << Routine::SaveFirst << true;
        QTest::newRow("Save As, folder is a file") << Routine::SaveAs << false;
        QTest::newRow("Save As, 101 entries") << Routine::SaveAs << true;
    }
    // A save that cannot be written says so, stays unsaved and moves no file state; a file it
    // was to replace keeps every byte.
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(Routine, routine);
        QFETCH(bool, tooManyWords);
        const QString path = openTyped(u"tiny.qlptext"_s, u"Game.qlptext"_s);
        const QByteArray old = contents(path);
        // 101 entries is one past the writer's limit, so it refuses before touching the disk, and
        // the target can be the opened file itself.
        if (tooManyWords)
            Globals::wcnt = 101;
        QString target = tooManyWords ? path : unwritablePath();
        // Save writes to savevolfile without a dialog, so the target is put there; the other two
        // routines get it as the dialog's answer.
        if (routine == Routine::Save)
            Globals::savevolfile = target;
        else
            m_fx->dialogs.answerFile(target);
        const FileState before = fileState();

        {
            const CatalogueKeys keys; // the box's texts come from the catalogue
            QVERIFY(!run(routine));
        }

        QCOMPARE(m_fx->dialogs.shown().size(), 1);
        const MessageSpec &box = m_fx->dialogs.shown().constFirst();
        QCOMPARE(box.text, CatalogueKeys::of("kFileSavingError", u"File Saving Error"_s));
        // A write failure adds the system's text for ENOTDIR on a second line, while the
        // word-count refusal has its own text and no system part.
        QCOMPARE(box.informativeText,
                 tooManyWords
                     ? CatalogueKeys::of("kSaveError2", u"This puzzle has more than 100 words; "
                                                        "its progress cannot be saved."_s)
                     : CatalogueKeys::of("kFileSavingError1",
                                         u"Problem saving crossword. The crossword may be "
                                         "corrupt or permissions may be incorrect."_s) +
                           u'\n' + qt_error_string(ENOTDIR));
        QCOMPARE(box.buttons, QStringList({CatalogueKeys::of("kManualOK", u"OK"_s)}));
        QCOMPARE(box.modality, MessageSpec::Modality::Application);
        QCOMPARE(contents(path), old);
        QVERIFY(!QFile::exists(unwritablePath()));
        QCOMPARE(fileState(), before);
        QVERIFY(!Globals::gsavecrossword);
        QCOMPARE(m_fx->notices, 0);
        QVERIFY(!m_fx->view.calls.contains(u"invalidate"_s));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Only the opened game and blocker remain, hidden files included, so no temporary or
        // partial file is left behind.
        QCOMPARE(QDir(m_fx->dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A file whose name is as long as the system allows is saved over like any other.
    void longestNameIsSavedOver()
    {
        const QString name = QString(247, u'g') + u".qlptext"_s;
        // 247 letters plus the 8 bytes of .qlptext make 255 bytes.
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString path = openTyped(u"tiny.qlptext"_s, name);
        const QByteArray old = contents(path);
        QVERIFY(Globals::SavePQL());
        QVERIFY(m_fx->dialogs.shown().isEmpty());
        QVERIFY(contents(path) != old);
        // The folder still holds only this one file, so saving over it created no second file
        // beside it.
        QCOMPARE(QDir(m_fx->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(m_fx->notices, 1);
        QVERIFY(Globals::gsavecrossword);
    }

    // Progress is written only under a .qlptext name, so it opens again with the player's words.
    void chosenNameBecomesAProgressName()
    {
        openTyped(u"tiny.qlwtext"_s, u"sample.qlwtext"_s);
        m_fx->dialogs.answerFile(m_fx->dir.filePath(u"new.qlp"_s));
        QVERIFY(Globals::SaveAsPQL());
        // new.qlp does not end in .qlptext, so .qlptext is appended to the whole name instead of
        // replacing .qlp.
        QCOMPARE(Globals::currentfile, u"new.qlp.qlptext"_s);
        QVERIFY(QFile::exists(m_fx->dir.filePath(u"new.qlp.qlptext"_s)));
        QVERIFY(!QFile::exists(m_fx->dir.filePath(u"new.qlp"_s)));
        QCOMPARE(m_fx->notices, 0);
        // Save As repaints once and, unlike Save, gives no notice.
        QCOMPARE(m_fx->view.calls, QStringList({u"invalidate"_s}));
    }

    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("as");
        QTest::addColumn<Routine>("routine");
        // Saved again, the bytes differ only where the first save wrote what a version 6
        // file reads differently: a version 5 word list in small letters, a JPEG picture.
        QTest::addColumn<bool>("sameBytes");
        QTest::newRow("puzzle v6, Save As")
            << u"tiny.qlwtext"_s << u"a.qlwtext"_s << Routine::SaveAs << true;
        QTest::newRow("puzzle v5, prompt's save")
            << u"tiny.ql5"_s << u"a.ql5"_s << Routine::SaveFirst << false;
        QTest::newRow("letters beyond ASCII, Save")
            << u"nonascii.qlptext"_s << u"a.qlp"_s << Routine::Save << true;
        QTest::newRow("picture, Save As")
            << u"picture.qlptext"_s << u"p.qlptext"_s << Routine::SaveAs << false;
    }
    // What is saved opens again as it was, and saving it again gives the same bytes.
    void saveAndReopen()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, as);
        QFETCH(Routine, routine);
        QFETCH(bool, sameBytes);
        openTyped(fixtureName, as);
        const QString saved = m_fx->dir.filePath(u"Saved.qlptext"_s);
        m_fx->dialogs.answerFile(saved);
        QVERIFY(run(routine));
        PuzzleData expected = Globals::puzzle;
        // A reopened progress file always shows worksheet 1, whatever the saved model held.
        expected.worksheet = 1;
        // A progress file is version 6, whose reader upper-cases the word list.
        for (qint64 i = 1; i <= kMaxWords; ++i)
            expected.words(i) = expected.words(i).toUpper();
        const PlayerWords words = m_fx->view.playwords;
        const QByteArray bytes = contents(saved);

        // Resetting the model before reopening makes every compared field come from the saved file
        // alone.
        Globals::initialise();
        Globals::OpenFW(saved);

        QStringList changed = differences(Globals::puzzle, expected);
        if (!expected.Clipart.isNull()) {
            // JPEG keeps the picture's size, not its every pixel.
            QCOMPARE(Globals::Clipart.size(), expected.Clipart.size());
            changed.removeAll(u"Clipart"_s);
        }
        QCOMPARE(changed, QStringList());
        // The typed CA and the other player words must come back whole.
        QVERIFY(m_fx->view.playwords == words);
        Globals::gsavecrossword = false;
        QVERIFY(Globals::SavePQL());
        // Only rows marked sameBytes promise an identical second save.
        if (sameBytes)
            QCOMPARE(contents(saved), bytes);
    }
};

QTEST_MAIN(TestProgressSaving)
#include "TestProgressSaving.moc"
