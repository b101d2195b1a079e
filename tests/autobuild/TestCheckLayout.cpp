/*
 * Runs the separate checklayout program on puzzles saved from the shared Globals state, and checks
 * its exit code and its error output. Each test builds a puzzle in memory, savedPuzzle writes it
 * into a temporary folder through writeProgressFile, and check runs the program on that path. init
 * gives every test an empty grid, the fake view and dialogs, and a five-word list; cleanup removes
 * the fakes and reinitialises Globals, so no test sees another test's puzzle.
 */
#include "autobuild/WordPlacement.h"

#include "PlacementFixture.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressFileWriter.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"

#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace PlacementFixture;

// The checklayout command on saved puzzles: a sound one, a damaged one, no puzzle at all.
class TestCheckLayout final : public QObject
{
    Q_OBJECT

private:
    FakeDialogs m_dialogs;
    FakePlayerView m_view;
    QTemporaryDir m_folder;

    QString savedPuzzle(const QString &name)
    {
        const Puzzle::WriteResult written = Puzzle::writeProgressFile(Globals::puzzle, {});
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!written.ok() || !file.open(QIODevice::WriteOnly) || file.write(written.bytes) < 0)
            return QString();
        return path;
    }

    static int check(const QString &path, QString *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(QLP_CHECKLAYOUT), {path});
        // A program that has not finished within 30 seconds gives -1, which matches none of the
        // expected codes 0, 1 or 2.
        if (!process.waitForFinished(30000))
            return -1;
        // Only standard error is kept; a sound puzzle must leave it empty.
        if (output)
            *output = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }

private slots:
    void init()
    {
        emptyGrid();
        // The lambda captures this, so cleanup sets the accessor back to null once the test is
        // done.
        PlayerView::accessor = [this]() -> PlayerView & { return m_view; };
        Dialogs::install(&m_dialogs);
        setWordList({u"GIRAFFE"_s, u"BIRD"_s, u"ZEBRA"_s, u"RAT"_s, u"QQQ"_s});
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        PlayerView::accessor = nullptr;
        Globals::initialise();
    }

    void soundPuzzlePasses_data()
    {
        QTest::addColumn<bool>("shaped");
        QTest::newRow("plain grid") << false;
        // Saved without letters in the filler cells, read back with "~" in each.
        QTest::newRow("kept shape, filler around it") << true;
    }
    void soundPuzzlePasses()
    {
        QFETCH(bool, shaped);
        if (shaped) {
            // A plus sign of shape cells: rows 8 to 12 and columns 11 to 15; filler elsewhere.
            Globals::applyshape = 1;
            Globals::worksheet = 1;
            // Cell (c, r) is 2 on the plus sign and 1 elsewhere: (13, 1) lies in columns 11 to 15
            // and is 2, (1, 9) lies in rows 8 to 12 and is 2, and (1, 1) is 1.
            for (qint64 c = 1; c <= 25; ++c) {
                for (qint64 r = 1; r <= 20; ++r)
                    Globals::grid(c, r) = (r >= 8 && r <= 12) || (c >= 11 && c <= 15) ? 2 : 1;
            }
        }
        // The function passed in always returns 0.5, so the build does not vary from run to run.
        Globals::resetwords2([] { return 0.5; });
        QVERIFY(Globals::totalwords >= 3);
        // After the build, the shaped row must still carry the shape flag and the plain row must
        // not have gained it.
        QCOMPARE(Globals::applyshape, shaped ? 1 : 0);
        QString output;
        QCOMPARE(check(savedPuzzle(u"sound.qlptext"_s), &output), 0);
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }

    void damagedPuzzleIsReported()
    {
        Globals::resetwords2([] { return 0.5; });
        // Writes Q into one cell after the build; the program must then exit with 1 and name that
        // cell as (13, 9).
        Globals::letter(13, 9) = u"Q"_s;
        QString output;
        QCOMPARE(check(savedPuzzle(u"damaged.qlptext"_s), &output), 1);
        QVERIFY2(output.contains(u"(13, 9)"_s), qPrintable(output));
    }

    // Nothing is ever written under this name, so the program is given a path it cannot open and
    // must exit with 2.
    void unreadableFile() { QCOMPARE(check(m_folder.filePath(u"missing.qlptext"_s)), 2); }
};

QTEST_APPLESS_MAIN(TestCheckLayout)
#include "TestCheckLayout.moc"
