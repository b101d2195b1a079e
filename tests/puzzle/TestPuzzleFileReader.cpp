/*
 * Tests readPuzzleFile on text puzzle files. Each test reads bytes, either from a fixture or built
 * line by line, against a model already filled by previousPuzzle and previousWords. It then checks
 * the returned status, the version, the stop position and which fields changed or stayed. v6Lines
 * builds version 6 files with every value numbered, and replaceLine swaps one line of a CRLF
 * fixture. Each data-driven slot is paired with its "_data" function, whose columns the slot takes
 * with QFETCH.
 */
#include "puzzle/PuzzleFileReader.h"

#include "PuzzleFiles.h"
#include "puzzle/QLPFileTypes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace Puzzle;
using PuzzleFiles::differences;
using PuzzleFiles::fixture;

// ReadStatus and ReadStop must be registered as metatypes before they can be QTest columns and
// QFETCH'd values; addColumn<ReadStop> depends on this.
Q_DECLARE_METATYPE(Puzzle::ReadStatus)
Q_DECLARE_METATYPE(Puzzle::ReadStop)

namespace {

// A model that already holds a puzzle, so the tests can see what a read keeps.
PuzzleData previousPuzzle()
{
    PuzzleData p;
    // Cell (10, 10), entry 150 and unplaced word 5 lie beyond every count in the small fixtures,
    // so a test can see whether a read keeps or clears them.
    p.xzone = 10;
    p.yzone = 10;
    p.letter(10, 10) = u"Q"_s;
    p.pletter(10, 10) = u"q"_s;
    p.totalwords = 150;
    p.list(150) = u"OLD"_s;
    p.words(150) = u"OLD"_s;
    p.clues(150) = u"Old clue"_s;
    p.ucnt = 5;
    p.ulist(5) = u"OLDU"_s;
    p.author = u"Old author"_s;
    p.Playerpassword = u"old password"_s;
    // Position 4, flag 1 and a 4x4 picture differ from what the fixtures hold, so a test can tell
    // a read that reset these from one that kept them.
    p.gposition = 4;
    p.newbmp = 1;
    p.Clipart = QImage(4, 4, QImage::Format_RGB32);
    p.Clipart.fill(Qt::green);
    return p;
}

// Fills every slot from 1 to kMaxPlayerWords with "oldN", so "p3" shows a stored word and "old4"
// an untouched one.
PlayerWords previousWords()
{
    PlayerWords words;
    for (qint64 i = 1; i <= kMaxPlayerWords; ++i)
        words(i) = u"old%1"_s.arg(i);
    return words;
}

// Each call builds a fresh previous model and word list, so no test sees another's results;
// withPlayerWords false reads the bytes as a puzzle file.
ReadResult read(const QByteArray &bytes, bool withPlayerWords = false)
{
    return readPuzzleFile(bytes, withPlayerWords, previousPuzzle(), previousWords());
}

// A version 6 file with W x H cells, T placed words, N word-list entries (and N player's words
// when asked) and U unplaced words, each value numbered so a test can tell them apart.
QStringList v6Lines(qint64 w, qint64 h, qint64 t, qint64 n, qint64 u, bool playerWords)
{
    // Index 1 is the width, 2 the height, 3 the kind and 5 the placed-word count T; the tests that
    // overwrite single entries rely on these positions.
    QStringList l{u"6"_s,
                  QString::number(w),
                  QString::number(h),
                  u"1"_s,
                  u"0"_s,
                  QString::number(t),
                  u"A"_s,
                  u"T"_s,
                  u"I"_s,
                  u"0"_s};
    for (qint64 i = 1; i <= w * h; ++i)
        l << u"L%1"_s.arg(i) << QString();
    // Then one shape line per cell, all "0".
    for (qint64 i = 1; i <= w * h; ++i)
        l << u"0"_s;
    // Five lines per placed word: the word, three numbers and its clue.
    for (qint64 i = 1; i <= t; ++i)
        l << u"P%1"_s.arg(i) << u"2"_s << u"1"_s << u"1"_s << u"clue %1"_s.arg(i);
    // The word-list count N comes first, then N words, then N clues.
    l << QString::number(n);
    for (qint64 i = 1; i <= n; ++i)
        l << u"W%1"_s.arg(i);
    for (qint64 i = 1; i <= n; ++i)
        l << u"c%1"_s.arg(i);
    l << QString::number(u);
    for (qint64 i = 1; i <= u; ++i)
        l << u"U%1"_s.arg(i);
    // The player's words follow only when asked for, and there are N of them, not T + U.
    for (qint64 i = 1; playerWords && i <= n; ++i)
        l << u"p%1"_s.arg(i);
    // Last come the answer password, the picture position 3 and the picture flag 0. For example,
    // v6Lines(2, 2, 3, 3, 3, false) gives 10 + 8 + 4 + 15 + 1 + 6 + 1 + 3 + 3 = 51 lines.
    l << u"pw"_s << u"3"_s << u"0"_s;
    return l;
}

// line is 1-based. Re-adding '\r' before the rejoin keeps the CRLF line ends of the fixture.
QByteArray replaceLine(const QString &fixtureName, int line, const QByteArray &value)
{
    QList<QByteArray> lines = fixture(fixtureName).split('\n');
    lines[line - 1] = value + '\r';
    return lines.join('\n');
}

} // namespace

class TestPuzzleFileReader final : public QObject
{
    Q_OBJECT

private slots:
    // A full version 6 load of the CRLF reference fixture, field by field.
    void puzzleFile()
    {
        const ReadResult r = read(fixture(u"tiny.qlwtext"_s));
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.version, 6);
        const PuzzleData &p = r.puzzle;
        QCOMPARE(p.xzone, 3);
        QCOMPARE(p.yzone, 2);
        QCOMPARE(p.worksheet, 1);
        QCOMPARE(p.totalwords, 2);
        QCOMPARE(p.author, u"Ann Author"_s);
        QCOMPARE(p.Puzzletitle, u"Tiny Puzzle"_s);
        QCOMPARE(p.instructions, u"Fill in the grid."_s);
        QCOMPARE(p.applyshape, 1);
        QCOMPARE(p.letter(1, 1), u"C"_s);
        QCOMPARE(p.letter(2, 2), QString());
        QCOMPARE(p.letter(3, 2), u"~"_s); // shape code 1 replaces the letter line's "X"
        QCOMPARE(p.grid(3, 2), 1);
        QCOMPARE(p.grid(2, 2), 0);
        QCOMPARE(p.grid(1, 1), 2);
        QCOMPARE(p.list(2), u"CO"_s);
        QCOMPARE(p.listd(2), 1);
        QCOMPARE(p.clist(1), u"Small feline"_s);
        // Version 6 upper-cases the word list; N = 3, T = 2, U = 1.
        QCOMPARE(p.words(1), u"CAT"_s);
        QCOMPARE(p.words(3), u"DOG"_s);
        QCOMPARE(p.clues(3), u"Man's best friend"_s);
        QCOMPARE(p.ucnt, 1);
        QCOMPARE(p.ulist(1), u"dog"_s);
        // wcnt is T + U = 2 + 1.
        QCOMPARE(p.wcnt, 3);
        QCOMPARE(p.Playerpassword, u"secret"_s);
        // These three differ from the previous model's 4, 1 and 4x4 picture, so they show the read
        // replaced them.
        QCOMPARE(p.gposition, 0);
        QCOMPARE(p.newbmp, 0);
        QVERIFY(p.Clipart.isNull());
        QCOMPARE(r.playwords(1), u"old1"_s); // a puzzle file carries no player's words
    }

    // Entries beyond the new counts keep what the model held, except the word list and its clues.
    void keepsEntriesBeyondTheCounts()
    {
        const PuzzleData &p = read(fixture(u"tiny.qlwtext"_s)).puzzle;
        QCOMPARE(p.letter(10, 10), u"Q"_s);
        QCOMPARE(p.pletter(10, 10), u"q"_s);
        QCOMPARE(p.list(150), u"OLD"_s);
        QCOMPARE(p.ulist(5), u"OLDU"_s);
        // Unlike list and ulist, words and clues beyond N are cleared to empty.
        QCOMPARE(p.words(150), QString());
        QCOMPARE(p.clues(150), QString());
    }

    void lineEndsAndByteOrderMark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("LF") << u"tiny-lf.qlwtext"_s;
        QTest::newRow("CR") << u"tiny-cr.qlwtext"_s;
        QTest::newRow("byte-order mark") << u"tiny-bom.qlwtext"_s;
    }
    void lineEndsAndByteOrderMark()
    {
        QFETCH(QString, name);
        // tiny.qlwtext is the CRLF reference. The other fixtures must give the same model, and an
        // empty list from differences means no field differs.
        const ReadResult crlf = read(fixture(u"tiny.qlwtext"_s));
        const ReadResult other = read(fixture(name));
        QCOMPARE(other.status, ReadStatus::Loaded);
        QCOMPARE(differences(other.puzzle, crlf.puzzle), QStringList());
    }

    // Only the name decides: the same progress bytes read as a puzzle file take the first
    // player's word as the answer password, and the lines after it shift.
    void progressOrPuzzleByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("progress");
        // The extension is matched without regard to case.
        QTest::newRow(".qlptext") << u"tiny.qlptext"_s << true;
        QTest::newRow(".QLPTEXT") << u"TINY.QLPTEXT"_s << true;
        QTest::newRow(".QlPtExT") << u"tiny.QlPtExT"_s << true;
        QTest::newRow(".qlp") << u"tiny.qlp"_s << false;
        QTest::newRow(".qlwtext") << u"tiny.qlwtext"_s << false;
        // Only the final suffix counts, so a ".bak" copy reads as a puzzle file.
        QTest::newRow(".qlptext.bak") << u"tiny.qlptext.bak"_s << false;
    }
    void progressOrPuzzleByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, progress);
        // The bytes are always the progress fixture; only readsPlayerWords(name) changes how they
        // are read.
        const ReadResult r = read(fixture(u"tiny.qlptext"_s), QLPFileTypes::readsPlayerWords(name));
        QCOMPARE(r.status, ReadStatus::Loaded);
        if (progress) {
            // The fixture holds three player's words, "CAT", "C" and an empty one, so slot 4 keeps
            // "old4".
            QCOMPARE(r.playwords(1), u"CAT"_s);
            QCOMPARE(r.playwords(2), u"C"_s);
            QCOMPARE(r.playwords(3), QString());
            QCOMPARE(r.playwords(4), u"old4"_s);
            QCOMPARE(r.puzzle.Playerpassword, u"secret"_s);
        } else {
            QCOMPARE(r.playwords(1), u"old1"_s);
            // Read as a puzzle, the three player's word lines are taken as password, position and
            // flag. "CAT" becomes the password and "C" the position.
            QCOMPARE(r.puzzle.Playerpassword, u"CAT"_s);
            QCOMPARE(r.puzzle.gposition, 0); // "C" is no number
        }
        // In both readings the flag line reads as 0: the fixture's own flag, or the empty third
        // player's word.
        QCOMPARE(r.puzzle.newbmp, 0);
        QCOMPARE(r.puzzle.pletter(1, 1), u"C"_s);
    }

    // Version 5: the answers fill the word list upper-cased until the word list proper replaces
    // them as written; there is no clue block and never a player's words block.
    void version5()
    {
        // Player's words are asked for, but version 5 has none to read, so playwords(1) stays
        // "old1".
        const ReadResult r = read(fixture(u"tiny.ql5"_s), true);
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.version, 5);
        const PuzzleData &p = r.puzzle;
        // Entry 1 is replaced as written by the word list; entry 2 keeps the upper-cased answer.
        QCOMPARE(p.words(1), u"cat"_s);
        QCOMPARE(p.words(2), u"CO"_s);
        QCOMPARE(p.words(3), u"dog"_s);
        QCOMPARE(p.clues(1), u"Small feline"_s);
        QCOMPARE(p.clues(2), u"Company (abbr.)"_s);
        QCOMPARE(p.clues(3), QString());
        QCOMPARE(p.clist(2), u"Company (abbr.)"_s);
        QCOMPARE(p.ulist(1), u"dog"_s);
        QCOMPARE(p.wcnt, 3);
        QCOMPARE(p.Playerpassword, u"secret"_s);
        QCOMPARE(r.playwords(1), u"old1"_s);
    }

    void version5ShortWordList()
    {
        // A version 5 header with an empty grid, kind 1 and T = 2, followed by two placed words.
        // Then come a word list of one entry "x", an unplaced count of 0, and the password,
        // position and flag.
        QStringList l{u"5"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s, {}, {}, {}, u"0"_s};
        l << u"cat"_s << u"2"_s << u"1"_s << u"1"_s << u"Feline"_s;
        l << u"cow"_s << u"1"_s << u"1"_s << u"1"_s << u"Bovine"_s;
        l << u"1"_s << u"x"_s << u"0"_s << u"pw"_s << u"0"_s << u"0"_s;
        const ReadResult r = read(PuzzleFiles::lines(l));
        QCOMPARE(r.status, ReadStatus::Loaded);
        // The one-entry word list overwrites only words(1). words(2) keeps the answer upper-cased
        // as "COW", while list(2) keeps "cow" as written.
        QCOMPARE(r.puzzle.words(1), u"x"_s);
        QCOMPARE(r.puzzle.words(2), u"COW"_s);
        QCOMPARE(r.puzzle.list(2), u"cow"_s);
        // wcnt is T + U = 2 + 0.
        QCOMPARE(r.puzzle.wcnt, 2);
    }

    void refusedVersion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("version");
        QTest::newRow("version 4") << fixture(u"version4.qlwtext"_s) << qint64(4);
        // A file with no lines, or whose first line is no number, reports version 0.
        QTest::newRow("empty file") << QByteArray() << qint64(0);
        QTest::newRow("no number") << QByteArray("abc\r\n3\r\n") << qint64(0);
        QTest::newRow("version 7") << QByteArray("7\r\n") << qint64(7);
        // Together these rows show 0, 4, 7 and -6 all refused.
        QTest::newRow("version -6") << QByteArray("-6\r\n") << qint64(-6);
    }
    void refusedVersion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, version);
        const ReadResult r = read(bytes);
        QCOMPARE(r.status, ReadStatus::BadVersion);
        QCOMPARE(r.version, version);
        // xzone keeps the previous 10, so the width line was never stored.
        QCOMPARE(r.puzzle.xzone, 10); // nothing after line 1 was read
    }

    void versionLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("version");
        // The version is read from the line's leading integer, so "6.9" gives 6 and a leading
        // blank is allowed. The picture flag below is stricter.
        QTest::newRow("6.9 reads 6") << QByteArray("6.9") << qint64(6);
        QTest::newRow("blank before 5") << QByteArray(" 5") << qint64(5);
    }
    void versionLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, version);
        const ReadResult r = read(replaceLine(u"tiny.qlwtext"_s, 1, line));
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.version, version);
    }

    // A refused kind stops the read after the header: no placed words, and wcnt counts only
    // the unplaced words the model held.
    void refusedKind_data()
    {
        // Both fixtures carry kind 12.
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("version");
        QTest::newRow("version 6") << u"kind12.ql6"_s << qint64(6);
        QTest::newRow("version 5") << u"kind12.ql5"_s << qint64(5);
    }
    void refusedKind()
    {
        QFETCH(QString, name);
        QFETCH(qint64, version);
        const ReadResult r = read(fixture(name), true);
        QCOMPARE(r.status, ReadStatus::KindRefused);
        QCOMPARE(r.version, version);
        // The kind is stored even though it is refused, and so is the width read before it.
        QCOMPARE(r.puzzle.worksheet, 12);
        QCOMPARE(r.puzzle.xzone, 3);
        QCOMPARE(r.puzzle.totalwords, 0);
        // wcnt is 0 placed words + the previous ucnt of 5.
        QCOMPARE(r.puzzle.wcnt, 5);
        QCOMPARE(r.puzzle.author, u"Old author"_s);
    }

    void acceptedKinds_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("11") << QByteArray("11");
        // Only kind 12 appears refused here; 0 and -1 load like 11.
        QTest::newRow("0") << QByteArray("0");
        QTest::newRow("-1") << QByteArray("-1");
    }
    void acceptedKinds()
    {
        QFETCH(QByteArray, kind);
        const ReadResult r = read(replaceLine(u"tiny.qlwtext"_s, 4, kind));
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.puzzle.worksheet, kind.toLongLong());
        QCOMPARE(r.puzzle.totalwords, 2);
    }

    // The read stops at the first entry beyond a bound, with everything before it stored.
    void boundStops_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<ReadStop>("stop");
        const auto file = [](qint64 w, qint64 h, qint64 t, qint64 n, qint64 u, bool words) {
            return PuzzleFiles::lines(v6Lines(w, h, t, n, u, words));
        };
        QTest::newRow("26 columns")
            << fixture(u"width26.qlwtext"_s) << false << ReadStop{ReadBlock::Cells, 26, 1, 61};
        QTest::newRow("21 rows") << file(2, 21, 0, 0, 0, false) << false
                                 << ReadStop{ReadBlock::Cells, 1, 21, 91};
        QTest::newRow("201 placed words") << file(0, 0, 201, 0, 0, false) << false
                                          << ReadStop{ReadBlock::PlacedWords, 201, 0, 1011};
        QTest::newRow("201 word-list entries")
            << file(0, 0, 0, 201, 0, false) << false << ReadStop{ReadBlock::WordList, 201, 0, 212};
        QTest::newRow("201 unplaced words") << file(0, 0, 0, 0, 201, false) << false
                                            << ReadStop{ReadBlock::UnplacedWords, 201, 0, 213};
        // The bound on player's words applies only when the file is read as progress.
        QTest::newRow("101 player's words") << fixture(u"words101.qlptext"_s) << true
                                            << ReadStop{ReadBlock::PlayerWords, 101, 0, 315};
    }
    void boundStops()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, progress);
        QFETCH(ReadStop, stop);
        const ReadResult r = read(bytes, progress);
        QCOMPARE(r.status, ReadStatus::LoadingError);
        QCOMPARE(r.stop, stop);
    }

    void storedBeforeTheStop()
    {
        const ReadResult wide = read(fixture(u"width26.qlwtext"_s));
        // Column 25 and the title before it were stored before the stop.
        QCOMPARE(wide.puzzle.letter(25, 1), u"Y"_s);
        QCOMPARE(wide.puzzle.Puzzletitle, u"Too wide"_s);
        QCOMPARE(wide.puzzle.totalwords, 0);

        const ReadResult long101 = read(fixture(u"words101.qlptext"_s), true);
        // Word and clue 101 are within their bounds; only the 101st player's word stops the read.
        QCOMPARE(long101.puzzle.words(101), u"WORD101"_s);
        QCOMPARE(long101.puzzle.clues(101), u"Clue 101"_s);
        QCOMPARE(long101.playwords(100), u"w100"_s);
        // The read stopped before the password and position lines, so both keep the previous
        // values.
        QCOMPARE(long101.puzzle.Playerpassword, u"old password"_s);
        QCOMPARE(long101.puzzle.gposition, 4);
    }

    void largestCountsLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("progress");
        // The bounds themselves load: 25 columns, 20 rows and 200 of each word block.
        QTest::newRow("25 x 20, 200 of each")
            << PuzzleFiles::lines(v6Lines(25, 20, 200, 200, 200, false)) << false;
        QTest::newRow("100 player's words")
            << PuzzleFiles::lines(v6Lines(0, 0, 0, 100, 0, true)) << true;
        // Read as a puzzle, the player's word lines are not a counted block, so their 101 entries
        // hit no bound.
        QTest::newRow("101 entries read as a puzzle") << fixture(u"words101.qlptext"_s) << false;
    }
    void largestCountsLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, progress);
        const ReadResult r = read(bytes, progress);
        QCOMPARE(r.status, ReadStatus::Loaded);
        if (progress) {
            QCOMPARE(r.playwords(100), u"p100"_s);
            QCOMPARE(r.puzzle.Playerpassword, u"pw"_s);
        }
    }

    // N = 3 with T = 2 and U = 4: three words and clues are read, and wcnt ends as T + U.
    void wordCountIsPlacedPlusUnplaced()
    {
        const ReadResult r = read(PuzzleFiles::lines(v6Lines(0, 0, 2, 3, 4, true)), true);
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.puzzle.wcnt, 6);
        QCOMPARE(r.puzzle.words(3), u"W3"_s);
        // Only N words are read, so entry 4 is cleared even though T + U = 6.
        QCOMPARE(r.puzzle.words(4), QString());
        QCOMPARE(r.puzzle.ulist(4), u"U4"_s);
        // The player's words follow N = 3, so slot 4 keeps the previous word.
        QCOMPARE(r.playwords(3), u"p3"_s);
        QCOMPARE(r.playwords(4), u"old4"_s);
        QCOMPARE(r.puzzle.Playerpassword, u"pw"_s);
    }

    // Counts of 0 or less read no lines: none of these loop or fail. A file cut short is
    // damaged, even where what it holds would make a puzzle.
    void oddSizesAndShortFiles_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<qint64>("xzone");
        QTest::addColumn<qint64>("yzone");
        QTest::addColumn<QString>("password");
        // Index 2 is the height; with width 0 no cell line is read, even though the height is 20.
        QStringList noColumns = v6Lines(0, 0, 1, 0, 0, false);
        noColumns[2] = u"20"_s;
        QStringList noRows = v6Lines(0, 0, 1, 0, 0, false);
        // Index 1 is the width.
        noRows[1] = u"25"_s;
        QStringList negativeCounts = v6Lines(0, 0, 0, 0, 0, false);
        // With no cells and N = 0, index 5 is T and index 11 is U; negative counts read no lines.
        negativeCounts[5] = negativeCounts[11] = u"-5"_s;
        const ReadStatus loaded = ReadStatus::Loaded;
        // The single placed word is not read as a word: T's index 5 still holds 1, but ... its
        // lines are read from index 10 onward regardless of cells.
        QTest::newRow("no columns, 20 rows")
            << noColumns << loaded << qint64(0) << qint64(20) << u"pw"_s;
        QTest::newRow("25 columns, no rows")
            << noRows << loaded << qint64(25) << qint64(0) << u"pw"_s;
        QTest::newRow("negative word counts")
            << negativeCounts << loaded << qint64(0) << qint64(0) << u"pw"_s;
        // The staged copy holds the header; the previous puzzle's password is untouched.
        QTest::newRow("cut after the cells")
            << v6Lines(2, 2, 3, 3, 3, false).mid(0, 20) << ReadStatus::LoadingError << qint64(2)
            << qint64(2) << u"old password"_s;
    }
    void oddSizesAndShortFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(ReadStatus, status);
        QFETCH(qint64, xzone);
        QFETCH(qint64, yzone);
        QFETCH(QString, password);
        // The whole line list is joined into file bytes before the read.
        const ReadResult r = read(PuzzleFiles::lines(lines));
        QCOMPARE(r.status, status);
        QCOMPARE(r.puzzle.xzone, xzone);
        QCOMPARE(r.puzzle.yzone, yzone);
        QCOMPARE(r.puzzle.Playerpassword, password);
    }

    // A file is damaged when it ends before every line its counts call for: the header, both
    // cell blocks, the placed words, the word list with its clues (version 6), the unplaced
    // words and, read as progress, the player's words. It is refused at the first missing line.
    // Only the answer password, the picture position and the picture flag may be missing, and a
    // last line without its line end counts.
    void endOfFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<qint64>("missingLine"); // 0: nothing missing
        // 10 header lines, 8 cell letter lines (11-18), 4 shape lines (19-22), 15 placed-word
        // lines (23-37), the word-list count (38), 3 words (39-41), 3 clues (42-44), the
        // unplaced count (45), 3 unplaced words (46-48), [3 player's words (49-51)], then
        // the answer password, the picture position and the picture flag.
        const auto cut = [](qint64 kept, bool playerWords = false) {
            // Keeps the first kept lines of the 51-line file (54 with player's words); the missing
            // line is then kept + 1.
            return PuzzleFiles::lines(v6Lines(2, 2, 3, 3, 3, playerWords).mid(0, kept));
        };
        const ReadStatus damaged = ReadStatus::LoadingError;
        const ReadStatus loaded = ReadStatus::Loaded;
        QTest::newRow("version line only") << cut(1) << false << damaged << qint64(2);
        QTest::newRow("version line without its line end")
            << QByteArray("6") << false << damaged << qint64(2);
        QTest::newRow("cut in the header") << cut(7) << false << damaged << qint64(8);
        QTest::newRow("cut in the cell letters") << cut(12) << false << damaged << qint64(13);
        QTest::newRow("cut in the shape lines") << cut(21) << false << damaged << qint64(22);
        QTest::newRow("cut in a placed word") << cut(25) << false << damaged << qint64(26);
        QTest::newRow("cut after the placed words") << cut(37) << false << damaged << qint64(38);
        QTest::newRow("cut in the word list") << cut(40) << false << damaged << qint64(41);
        QTest::newRow("cut in the clues") << cut(43) << false << damaged << qint64(44);
        QTest::newRow("no unplaced count") << cut(44) << false << damaged << qint64(45);
        QTest::newRow("cut in the unplaced words") << cut(47) << false << damaged << qint64(48);
        QTest::newRow("cut in the player's words")
            << cut(50, true) << true << damaged << qint64(51);
        QTest::newRow("cut after 150 bytes, in a line")
            << fixture(u"tiny.qlptext"_s).left(150) << true << damaged << qint64(37);
        // Version 5 has no clue block, so its line numbers differ from version 6.
        QTest::newRow("version 5 cut in its word list")
            << fixture(u"tiny.ql5"_s).split('\n').mid(0, 41).join('\n') << false << damaged
            << qint64(42);
        // 48 lines end with the last unplaced word; the three trailing lines may be missing.
        QTest::newRow("no password, position or flag") << cut(48) << false << loaded << qint64(0);
        QTest::newRow("no position or flag") << cut(49) << false << loaded << qint64(0);
        QTest::newRow("player's words whole, nothing after")
            << cut(51, true) << true << loaded << qint64(0);
        // Read as a puzzle, the first player's word is the answer password.
        QTest::newRow("cut in the player's words, read as a puzzle")
            << cut(50, true) << false << loaded << qint64(0);
        QByteArray noLineEnd = cut(48);
        noLineEnd.chop(2);
        QTest::newRow("last counted line without its line end")
            << noLineEnd << false << loaded << qint64(0);
        // The whole fixture without its final line end also loads.
        QByteArray wholeNoLineEnd = fixture(u"tiny.qlwtext"_s);
        wholeNoLineEnd.chop(2);
        QTest::newRow("whole file without its last line end")
            << wholeNoLineEnd << false << loaded << qint64(0);
        QTest::newRow("version 5 without password, position or flag")
            << fixture(u"tiny.ql5"_s).split('\n').mid(0, 44).join('\n') << false << loaded
            << qint64(0);
        // A refused kind reads nothing after its kind check.
        QTest::newRow("kind 12, nothing after the direction")
            << QByteArray("6\r\n3\r\n2\r\n12\r\n0\r\n") << false << ReadStatus::KindRefused
            << qint64(0);
    }
    void endOfFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, progress);
        QFETCH(ReadStatus, status);
        QFETCH(qint64, missingLine);
        const ReadResult r = read(bytes, progress);
        QCOMPARE(r.status, status);
        // A default ReadStop means the read stopped nowhere.
        const ReadStop stop =
            missingLine == 0 ? ReadStop{} : ReadStop{ReadBlock::FileEnd, 0, 0, missingLine};
        QCOMPARE(r.stop, stop);
    }

    // The lines that may be missing read as empty: no password, position 0 and no picture,
    // whatever the previous puzzle had.
    void missingLastLines()
    {
        QStringList l = v6Lines(0, 0, 0, 1, 1, true);
        // Without the flag the picture reads as none, even though the previous model had flag 1
        // and a picture.
        l.removeLast(); // the picture flag
        const ReadResult noFlag = read(PuzzleFiles::lines(l), true);
        QCOMPARE(noFlag.status, ReadStatus::Loaded);
        QCOMPARE(noFlag.puzzle.Playerpassword, u"pw"_s);
        // The position comes from the "3" written by v6Lines.
        QCOMPARE(noFlag.puzzle.gposition, 3);
        QCOMPARE(noFlag.puzzle.newbmp, 0);
        QVERIFY(noFlag.puzzle.Clipart.isNull());

        // This drops "pw" and "3", leaving the single player's word as the last line.
        l = l.mid(0, l.size() - 2); // and the password and position
        const ReadResult none = read(PuzzleFiles::lines(l), true);
        QCOMPARE(none.status, ReadStatus::Loaded);
        QCOMPARE(none.playwords(1), u"p1"_s);
        QCOMPARE(none.puzzle.Playerpassword, QString());
        QCOMPARE(none.puzzle.gposition, 0);
        QCOMPARE(none.puzzle.newbmp, 0);
    }

    // A grid size that no cell would stop is refused where the cell block would start (line
    // 11): a negative count, or one beyond its bound while the other count gives no cells.
    void gridSizesOutOfRange_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        // These extremes check that the size check takes the full range of qint64.
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        QTest::newRow("negative width, no rows") << qint64(-5) << qint64(0);
        QTest::newRow("no columns, negative height") << qint64(0) << qint64(-5);
        QTest::newRow("both negative") << qint64(-5) << qint64(-5);
        // A negative count is refused even where the other count would give cells.
        QTest::newRow("negative width, rows") << qint64(-1) << qint64(3);
        QTest::newRow("columns, negative height") << qint64(3) << qint64(-1);
        QTest::newRow("least width") << least << qint64(0);
        QTest::newRow("least height") << qint64(0) << least;
        // Past the bound with no rows, no cell line would be reached to stop at, so the size alone
        // is refused.
        QTest::newRow("26 columns, no rows") << qint64(26) << qint64(0);
        QTest::newRow("no columns, 21 rows") << qint64(0) << qint64(21);
        QTest::newRow("most columns, no rows") << most << qint64(0);
        QTest::newRow("no columns, most rows") << qint64(0) << most;
    }
    void gridSizesOutOfRange()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QStringList lines = v6Lines(0, 0, 1, 0, 0, false);
        lines[1] = QString::number(width);
        lines[2] = QString::number(height);
        const ReadResult r = read(PuzzleFiles::lines(lines));
        QCOMPARE(r.status, ReadStatus::LoadingError);
        QCOMPARE(r.stop, (ReadStop{ReadBlock::GridSize, width, height, 11}));
    }

    void extremeCountsSumWithoutOverflow()
    {
        QStringList l = v6Lines(0, 0, 0, 0, 0, false);
        // T + U here would be one below the lowest qint64.
        l[5] = u"-9223372036854775808"_s; // totalwords
        l[11] = u"-1"_s;                  // ucnt
        const ReadResult r = read(PuzzleFiles::lines(l));
        QCOMPARE(r.status, ReadStatus::Loaded);
        // The expected wcnt is the lowest qint64, so the sum is held at the bottom of the range
        // instead of wrapping.
        QCOMPARE(r.puzzle.wcnt, std::numeric_limits<qint64>::min());
    }

    void pictureFlag_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<qint64>("newbmp");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QSize>("size");
        const QByteArray picture = fixture(u"picture.qlptext"_s);
        // The picture fixture's JPEG follows its "*BMP*" marker; the + 5 skips the marker.
        const QByteArray jpeg = picture.mid(picture.indexOf("*BMP*") + 5);
        const QByteArray tail = "*BMP*" + jpeg;
        const QSize none(0, 0);
        // Flag 11 gives a picture drawn unstretched and 12 a stretched one; both are 8 x 6.
        QTest::newRow("11") << QByteArray("11") << tail << qint64(1) << false << QSize(8, 6);
        QTest::newRow("12") << QByteArray("12") << tail << qint64(1) << true << QSize(8, 6);
        // The flag is compared as written, so a blank on either side gives no picture. The version
        // line allows a blank.
        QTest::newRow("11 and a blank") << QByteArray("11 ") << tail << qint64(0) << false << none;
        QTest::newRow("blank and 11") << QByteArray(" 11") << tail << qint64(0) << false << none;
        QTest::newRow("1") << QByteArray("1") << tail << qint64(0) << false << none;
        QTest::newRow("2") << QByteArray("2") << tail << qint64(0) << false << none;
        QTest::newRow("0") << QByteArray("0") << tail << qint64(0) << false << none;
        QTest::newRow("empty") << QByteArray() << tail << qint64(0) << false << none;
        // The flag is kept even when no picture bytes follow, and the picture stays null.
        QTest::newRow("no tail") << QByteArray("11") << QByteArray() << qint64(1) << false << none;
        // Bytes before the marker are skipped.
        QTest::newRow("bytes before the marker")
            << QByteArray("11") << "junk" + tail << qint64(1) << false << QSize(8, 6);
        // With no marker, the first four bytes after the flag line are dropped and the rest
        // decoded.
        QTest::newRow("no marker: four bytes dropped")
            << QByteArray("11") << "ABCD" + jpeg << qint64(1) << false << QSize(8, 6);
        QTest::newRow("not a JPEG")
            << QByteArray("11") << QByteArray("*BMP*GIF89a") << qint64(1) << false << none;
        // Real PNG bytes of the same 8 x 6 size give no picture, so only JPEG is decoded.
        QTest::newRow("PNG bytes are no JPEG")
            << QByteArray("12") << "*BMP*" + pngBytes() << qint64(1) << true << none;
        // 65000 x 65000 is refused outright, with no scaled read.
        QTest::newRow("beyond the allocation limit")
            << QByteArray("11") << "*BMP*" + withSize(jpeg, 65000, 65000) << qint64(1) << false
            << none;
        // Too large to decode whole (160 MB), small enough scaled: read at 4,096 pixels on the
        // longer side, proportions kept.
        QTest::newRow("too large whole, wide")
            << QByteArray("11") << "*BMP*" + withSize(jpeg, 20000, 2000) << qint64(1) << false
            << QSize(4096, 409);
        QTest::newRow("too large whole, tall")
            << QByteArray("12") << "*BMP*" + withSize(jpeg, 2000, 20000) << qint64(1) << true
            << QSize(409, 4096);
        // A JPEG missing its last 20 bytes still yields the full 8 x 6 picture.
        QTest::newRow("cut-off JPEG")
            << QByteArray("11") << tail.left(tail.size() - 20) << qint64(1) << false << QSize(8, 6);
    }
    void pictureFlag()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QByteArray, tail);
        QFETCH(qint64, newbmp);
        QFETCH(bool, stretch);
        QFETCH(QSize, size);
        QByteArray bytes = fixture(u"tiny.qlptext"_s);
        bytes.chop(3); // the flag line "0"
        // The new flag line and picture bytes replace the fixture's flag line.
        bytes += flag + "\r\n" + tail;
        const ReadResult r = read(bytes, true);
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.puzzle.newbmp, newbmp);
        QCOMPARE(r.puzzle.stretch, stretch);
        QCOMPARE(r.puzzle.Clipart.size(), size);
    }

    void pictureFixture()
    {
        const ReadResult r = read(fixture(u"picture.qlptext"_s), true);
        QCOMPARE(r.status, ReadStatus::Loaded);
        QCOMPARE(r.puzzle.newbmp, 1);
        QVERIFY(r.puzzle.stretch);
        const QImage &picture = r.puzzle.Clipart;
        QCOMPARE(picture.size(), QSize(8, 6));
        // The thresholds allow for JPEG loss: top-left is mainly red and bottom-left mainly blue.
        QVERIFY(qRed(picture.pixel(0, 0)) > 200 && qBlue(picture.pixel(0, 0)) < 60);
        QVERIFY(qBlue(picture.pixel(0, 5)) > 200 && qRed(picture.pixel(0, 5)) < 60);
        QCOMPARE(r.playwords(1), u"CAT"_s);
    }

    void nonAsciiTexts()
    {
        const ReadResult r = read(fixture(u"nonascii.qlptext"_s), true);
        QCOMPARE(r.status, ReadStatus::Loaded);
        const PuzzleData &p = r.puzzle;
        QCOMPARE(p.author, u"Zoë Ångström"_s);
        QCOMPARE(p.Puzzletitle, u"Crème brûlée — 日本語"_s);
        QCOMPARE(p.letter(1, 1), u"É"_s);
        QCOMPARE(p.letter(2, 1), u"ß"_s);
        QCOMPARE(p.list(1), u"Éß"_s);
        QCOMPARE(p.clist(1), u"Straße in Paris: «rue»"_s);
        // Upper-casing can lengthen a word: "Éß" in the list becomes "ÉSS" in words.
        QCOMPARE(p.words(1), u"ÉSS"_s);
        QCOMPARE(p.words(2), u"STRASSE"_s);
        QCOMPARE(p.clues(2), u"Ωmega"_s);
        QCOMPARE(p.ulist(1), u"çà"_s);
        QCOMPARE(r.playwords(2), u"Ω"_s);
        QCOMPARE(p.Playerpassword, u"mot de passe ü"_s);
    }

    // Every fixture, and every input the fuzzer ever found troublesome (kept in fuzz/), read
    // both ways ends in a plain result; a load keeps to the bounds, its grid size included.
    void everyFixture_data()
    {
        QTest::addColumn<QString>("path");
        // QLP_FIXTURES names the fixture root, and every file under its puzzle folder, subfolders
        // included, becomes one row.
        QDirIterator files(QStringLiteral(QLP_FIXTURES "/puzzle"), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        }
    }
    void everyFixture()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Each file is read both as a puzzle and as progress.
        for (bool progress : {false, true}) {
            const ReadResult r = read(bytes, progress);
            // A result other than Loaded only has to return; its fields are not checked.
            if (r.status != ReadStatus::Loaded)
                continue;
            QVERIFY(r.version == 5 || r.version == 6);
            QVERIFY2(r.puzzle.xzone >= 0 && r.puzzle.xzone <= kMaxColumns,
                     qPrintable(QString::number(r.puzzle.xzone)));
            QVERIFY2(r.puzzle.yzone >= 0 && r.puzzle.yzone <= kMaxRows,
                     qPrintable(QString::number(r.puzzle.yzone)));
            QVERIFY(r.puzzle.totalwords <= kMaxWords && r.puzzle.ucnt <= kMaxWords);
            // wcnt is compared only for non-negative counts, since extremeCountsSumWithoutOverflow
            // shows negative sums held at the lowest qint64.
            if (r.puzzle.totalwords >= 0 && r.puzzle.ucnt >= 0)
                QCOMPARE(r.puzzle.wcnt, r.puzzle.totalwords + r.puzzle.ucnt);
        }
    }

private:
    // The JPEG with another size in its frame header: a decoder believing it would need about
    // 16 GB.
    static QByteArray withSize(QByteArray jpeg, quint16 width, quint16 height)
    {
        // FF C0 is the JPEG baseline frame marker. After the marker come two length bytes and one
        // precision byte, so the height sits at +5 and +6 and the width at +7 and +8, high byte
        // first.
        const qsizetype frame = jpeg.indexOf("\xFF\xC0");
        // The marker cannot sit at offset 0, because a JPEG starts with its start-of-image marker.
        Q_ASSERT(frame > 0);
        jpeg[frame + 5] = char(height >> 8);
        jpeg[frame + 6] = char(height & 0xFF);
        jpeg[frame + 7] = char(width >> 8);
        jpeg[frame + 8] = char(width & 0xFF);
        return jpeg;
    }
    static QByteArray pngBytes()
    {
        // Same 8 x 6 size as the fixture JPEG, so only the format differs between the two picture
        // rows.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
};

// Runs the slots with a QCoreApplication, no GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPuzzleFileReader)
#include "TestPuzzleFileReader.moc"
