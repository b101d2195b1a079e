/*
 * Tests the pure naming rules behind saving: title-casing a name, the name each save routine
 * suggests for the current file, whether Save writes in place, and how a chosen name gets its
 * progress-file ending. Each `_data` slot builds a table of rows, and the slot of the same name
 * fetches those columns for each row and compares one call's result with the expected value.
 * Nothing here opens a dialog or touches a file.
 */
#include "puzzle/SaveNames.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Puzzle;

class TestSaveNames final : public QObject
{
    Q_OBJECT

private slots:
    // Only a blank (space or tab) starts a word, and every later letter of a word is lower-cased,
    // so "MY.qlptext" gives "My.qlptext" and "12TH" gives "12th".
    void titleCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << u"SAMPLE"_s << u"Sample"_s;
        QTest::newRow("dot starts no word") << u"MY.PUZZLE"_s << u"My.puzzle"_s;
        QTest::newRow("extension kept small") << u"MY.qlptext"_s << u"My.qlptext"_s;
        QTest::newRow("blanks start words")
            << u"WEEK 12  CROSS\tWORD"_s << u"Week 12  Cross\tWord"_s;
        QTest::newRow("digit starts no word") << u"12TH PUZZLE"_s << u"12th Puzzle"_s;
        QTest::newRow("accented letters") << u"ÉTÉ ÀLA"_s << u"Été Àla"_s;
        // The first letter is one code point stored as two UTF-16 units; it must be upper-cased as
        // a single character, not unit by unit.
        QTest::newRow("letter beyond the basic plane") << u"𐐨𐐨 X"_s << u"𐐀𐐨 X"_s;
        // A null input stays null rather than becoming an empty string.
        QTest::newRow("empty") << QString() << QString();
    }
    // QFETCH looks a column up by name and type, so both must match the addColumn calls in
    // titleCase_data or the test fails at run time.
    void titleCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Puzzle::titleCase(text), expected);
    }

    // The suggestion of each routine's dialog for the current file's name.
    void suggestedNames_data()
    {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("saveFirst");
        QTest::addColumn<QString>("saveAs");
        const QString untitled = u"Untitled.qlptext"_s;
        // An empty current file, as for a puzzle built in the program, gives Untitled.qlptext for
        // all three routines.
        QTest::newRow("built puzzle") << QString() << untitled << untitled << untitled;
        QTest::newRow(".qlwtext") << u"sample.qlwtext"_s << u"Sample.qlptext"_s
                                  << u"Sample.qlptext"_s << u"Sample.qlptext"_s;
        // A .qlw, .qlptext or .qlp file keeps its base name only for Save; SaveFirst and SaveAs
        // fall back to Untitled.
        QTest::newRow(".qlw counts for Save only")
            << u"x.qlw"_s << u"X.qlptext"_s << untitled << untitled;
        // Save keeps everything before the last dot, while SaveFirst and SaveAs keep only what
        // comes before the first dot: "my.puzzle.ql6" gives "My.puzzle" against "My".
        QTest::newRow("two dots") << u"my.puzzle.ql6"_s << u"My.puzzle.qlptext"_s << u"My.qlptext"_s
                                  << u"My.qlptext"_s;
        // The extension is matched without regard to case, for both the capital and the mixed-case
        // rows.
        QTest::newRow(".QL5 in capitals") << u"WEEK ONE.QL5"_s << u"Week One.qlptext"_s
                                          << u"Week One.qlptext"_s << u"Week One.qlptext"_s;
        QTest::newRow("mixed case .Ql5")
            << u"a.Ql5"_s << u"A.qlptext"_s << u"A.qlptext"_s << u"A.qlptext"_s;
        QTest::newRow("progress file")
            << u"game.qlptext"_s << u"Game.qlptext"_s << untitled << untitled;
        QTest::newRow("short progress name")
            << u"game.qlp"_s << u"Game.qlptext"_s << untitled << untitled;
        // ".ql6" leaves an empty base name, which falls back to Untitled just as an empty file
        // does.
        QTest::newRow("no base name") << u".ql6"_s << untitled << untitled << untitled;
        // Only the last path part counts, so a directory named like a puzzle file has no effect.
        QTest::newRow("a path is cut to its name")
            << u"/tmp/dir.ql6/sample.qlwtext"_s << u"Sample.qlptext"_s << u"Sample.qlptext"_s
            << u"Sample.qlptext"_s;
    }
    void suggestedNames()
    {
        QFETCH(QString, currentFile);
        QFETCH(QString, save);
        QFETCH(QString, saveFirst);
        QFETCH(QString, saveAs);
        QCOMPARE(suggestedSaveName(currentFile, SaveRoutine::Save), save);
        QCOMPARE(suggestedSaveName(currentFile, SaveRoutine::SaveFirst), saveFirst);
        QCOMPARE(suggestedSaveName(currentFile, SaveRoutine::SaveAs), saveAs);
    }

    // savesInPlace needs a .qlptext current file, in any case, and a non-empty target.
    // promptSavesInPlace looks only at the file name, so the row with no target differs between
    // the two.
    void whereSaveWrites_data()
    {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("promptInPlace");
        const QString target = u"/home/p/x"_s;
        QTest::newRow("progress file") << u"game.qlptext"_s << target << true << true;
        QTest::newRow("mixed case") << u"Puzzle.QlpText"_s << target << true << true;
        QTest::newRow("no file to write to") << u"game.qlptext"_s << QString() << false << true;
        QTest::newRow(".qlp is read without the words")
            << u"game.qlp"_s << target << false << false;
        QTest::newRow("authoring file") << u"game.qlwtext"_s << target << false << false;
        QTest::newRow("built puzzle") << QString() << QString() << false << false;
        QTest::newRow("name is the ending") << u".qlptext"_s << target << true << true;
        // Without its dot, "qlptext" is not the ending; ".qlptext" alone is.
        QTest::newRow("shorter than the ending") << u"qlptext"_s << target << false << false;
    }
    void whereSaveWrites()
    {
        QFETCH(QString, currentFile);
        QFETCH(QString, target);
        QFETCH(bool, inPlace);
        QFETCH(bool, promptInPlace);
        QCOMPARE(savesInPlace(currentFile, target), inPlace);
        QCOMPARE(promptSavesInPlace(currentFile), promptInPlace);
    }

    // A name that already ends in .qlptext, in any case, is kept. Any other name gets .qlptext
    // added to the whole name, even when it has another extension. An empty name from a cancelled
    // dialog stays empty.
    void progressFileNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kept") << u"/d/Game.qlptext"_s << u"/d/Game.qlptext"_s;
        QTest::newRow("kept in capitals") << u"/d/GAME.QLPTEXT"_s << u"/d/GAME.QLPTEXT"_s;
        QTest::newRow("short extension") << u"/d/game.qlp"_s << u"/d/game.qlp.qlptext"_s;
        QTest::newRow("puzzle extension") << u"/d/game.qlwtext"_s << u"/d/game.qlwtext.qlptext"_s;
        QTest::newRow("none") << u"/d/game"_s << u"/d/game.qlptext"_s;
        QTest::newRow("cancelled") << QString() << QString();
    }
    void progressFileNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QCOMPARE(progressFileName(chosen), expected);
    }
};

// The functions are plain string logic, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestSaveNames)
#include "TestSaveNames.moc"
