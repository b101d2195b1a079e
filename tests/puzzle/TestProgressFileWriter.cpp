/*
 * Tests writeProgressFile, which turns a model and the player's typed words into progress-file
 * bytes, or into a refusal with no bytes. Fixtures are read with readPuzzleFile and written back,
 * then compared byte for byte, or read again and compared field by field with differences().
 * largest() builds a full model the writer must accept. The checks cover the grid, word-count and
 * file-size limits, line ends inside values being written as blanks, and the flag line with its
 * optional JPEG tail.
 */
#include "puzzle/ProgressFileWriter.h"

#include "PuzzleFiles.h"
#include "puzzle/PictureCodec.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Puzzle;
using PuzzleFiles::differences;
using PuzzleFiles::fixture;

Q_DECLARE_METATYPE(Puzzle::WriteRefusal)

namespace {

// Holds the two inputs writeProgressFile takes and readPuzzleFile returns, kept together.
struct Progress
{
    PuzzleData puzzle;
    PlayerWords playwords;
};
using Change = std::function<void(Progress &)>;

Progress readFixture(const QString &name)
{
    // The second argument is true only for a .qlptext name, so progress fixtures and puzzle
    // fixtures are each read as their kind.
    const ReadResult r = readPuzzleFile(fixture(name), name.endsWith(u".qlptext"_s), {}, {});
    if (r.status != ReadStatus::Loaded)
        qFatal("fixture %s does not load", qPrintable(name));
    return {r.puzzle, r.playwords};
}

QImage testPicture(int width, int height)
{
    // The pixels form a gradient: red grows with x, green grows with y, and blue stays at 128. For
    // example, at x = 60 of 120 the red value is 60 * 255 / 120 = 127.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    }
    return picture;
}

// The most a progress file holds whose word list is the placed and unplaced words: a full
// grid with every shape code, 100 word-list entries, a picture.
Progress largest()
{
    Progress m;
    PuzzleData &p = m.puzzle;
    p.xzone = kMaxColumns;
    p.yzone = kMaxRows;
    p.worksheet = 1;
    p.direction = 3;
    p.applyshape = 1;
    for (qint64 y = 1; y <= p.yzone; ++y) {
        for (qint64 x = 1; x <= p.xzone; ++x) {
            // (x + y) % 3 cycles the grid codes 0, 1 and 2. Code-1 cells hold a tilde, and the
            // others hold the letter A + (x * y) % 26. For example, (3, 4) has code 1, and (2, 3)
            // has code 2 and the letter G.
            p.grid(x, y) = (x + y) % 3;
            p.letter(x, y) =
                p.grid(x, y) == 1 ? u"~"_s : QString(QChar(char16_t(u'A' + (x * y) % 26)));
            // Every fourth column holds the typed answer and the rest are empty, so both kinds of
            // player cell are written.
            p.pletter(x, y) = (x % 4 == 0) ? p.letter(x, y) : QString();
        }
    }
    p.totalwords = 80;
    p.ucnt = 20;
    p.wcnt = 100;
    for (qint64 i = 1; i <= p.totalwords; ++i) {
        p.list(i) = u"WORD%1"_s.arg(i);
        // listd is 1 or 2, and the positions wrap inside 25 by 20. The clue text carries non-ASCII
        // letters through the encoder.
        p.listd(i) = 1 + i % 2;
        p.listx(i) = 1 + i % 25;
        p.listy(i) = 1 + i % 20;
        p.clist(i) = u"Clue number %1, with ünïcödé"_s.arg(i);
    }
    for (qint64 i = 1; i <= p.ucnt; ++i)
        p.ulist(i) = u"spare%1"_s.arg(i);
    for (qint64 i = 1; i <= p.wcnt; ++i) {
        p.words(i) = u"WORD%1"_s.arg(i);
        p.clues(i) = u"Clue %1"_s.arg(i);
        // Every third typed word is left empty (i = 3, 6, ...), so empty entries sit between
        // filled ones.
        m.playwords(i) = i % 3 ? u"WORD%1"_s.arg(i) : QString();
    }
    p.author = u"Author"_s;
    p.Puzzletitle = u"Largest"_s;
    p.instructions = u"Fill it all."_s;
    p.Playerpassword = u"pw"_s;
    p.gposition = 3;
    p.newbmp = 1;
    p.stretch = true;
    p.Clipart = testPicture(120, 90);
    return m;
}

QByteArray write(const Progress &m)
{
    const WriteResult w = writeProgressFile(m.puzzle, m.playwords);
    // Any refusal ends the run, since every caller needs the bytes.
    if (!w.ok())
        qFatal("the writer refused: %d", int(w.refusal));
    return w.bytes;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestProgressFileWriter final : public QObject
{
    Q_OBJECT

private slots:
    // A progress file the program wrote comes out byte for byte the same.
    void exactBytes()
    {
        // A fixture the program wrote must survive a read followed by a write unchanged, which
        // pins the whole byte layout.
        const Progress m = readFixture(u"tiny.qlptext"_s);
        QCOMPARE(write(m), fixture(u"tiny.qlptext"_s));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("puzzle file") << u"tiny.qlwtext"_s;
        QTest::newRow("progress file") << u"tiny.qlptext"_s;
        QTest::newRow("non-ASCII texts") << u"nonascii.qlptext"_s;
        QTest::newRow("picture") << u"picture.qlptext"_s;
        // An empty source selects largest() instead of a fixture.
        QTest::newRow("largest") << QString();
    }
    // Every written field reads back; the kind as 1, a picture at its size (re-encoded).
    void roundTrip()
    {
        QFETCH(QString, source);
        Progress m = source.isEmpty() ? largest() : readFixture(source);
        // 7 is not what the writer puts in the file; it reads back as 1, which the checks below
        // rely on.
        m.puzzle.worksheet = 7;
        const QByteArray bytes = write(m);
        // Two writes of one model give equal bytes.
        QCOMPARE(write(m), bytes);

        const ReadResult back = readPuzzleFile(bytes, true, {}, {});
        QCOMPARE(back.status, ReadStatus::Loaded);
        QStringList expected{u"worksheet"_s};
        // The picture is re-encoded on writing, so its pixels may differ and only its size is
        // compared.
        if (!m.puzzle.Clipart.isNull())
            expected << u"Clipart"_s;
        QCOMPARE(differences(back.puzzle, m.puzzle), expected);
        QCOMPARE(back.puzzle.worksheet, 1);
        QCOMPARE(back.puzzle.Clipart.size(), m.puzzle.Clipart.size());
        // Player words are compared from 1 up to wcnt.
        for (qint64 i = 1; i <= m.puzzle.wcnt; ++i)
            QCOMPARE(back.playwords(i), m.playwords(i));
    }

    void limits_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<WriteRefusal>("refusal");
        const auto none = WriteRefusal::None;
        // Each row changes one count on top of tiny.qlptext, either just past its limit or exactly
        // at it. The limits are 25 by 20 cells, 200 placed words, 100 word-list entries and 200
        // unplaced words.
        QTest::newRow("26 columns")
            << Change([](Progress &m) { m.puzzle.xzone = 26; }) << WriteRefusal::GridTooLarge;
        QTest::newRow("21 rows") << Change([](Progress &m) { m.puzzle.yzone = 21; })
                                 << WriteRefusal::GridTooLarge;
        QTest::newRow("25 x 20") << Change([](Progress &m) {
            m.puzzle.xzone = 25;
            m.puzzle.yzone = 20;
        }) << none;
        // With no rows, 30 columns is accepted, while 26 columns with the fixture's rows is
        // refused.
        QTest::newRow("30 columns, no rows") << Change([](Progress &m) {
            m.puzzle.xzone = 30;
            m.puzzle.yzone = 0;
        }) << none;
        QTest::newRow("201 placed words") << Change([](Progress &m) { m.puzzle.totalwords = 201; })
                                          << WriteRefusal::TooManyPlacedWords;
        QTest::newRow("200 placed words")
            << Change([](Progress &m) { m.puzzle.totalwords = 200; }) << none;
        QTest::newRow("101 word-list entries") << Change([](Progress &m) { m.puzzle.wcnt = 101; })
                                               << WriteRefusal::TooManyWordListEntries;
        QTest::newRow("100 word-list entries")
            << Change([](Progress &m) { m.puzzle.wcnt = 100; }) << none;
        QTest::newRow("201 unplaced words") << Change([](Progress &m) { m.puzzle.ucnt = 201; })
                                            << WriteRefusal::TooManyUnplacedWords;
        QTest::newRow("200 unplaced words")
            << Change([](Progress &m) { m.puzzle.ucnt = 200; }) << none;
        // JPEG holds at most 65500 pixels a side.
        QTest::newRow("picture too wide for JPEG") << Change([](Progress &m) {
            m.puzzle.newbmp = 1;
            // Being one pixel high keeps this picture small in memory while its width is still
            // past the JPEG limit.
            m.puzzle.Clipart = QImage(65501, 1, QImage::Format_RGB32);
            m.puzzle.Clipart.fill(Qt::white);
        }) << WriteRefusal::PictureNotEncoded;
    }
    // Every limit is checked before anything is produced: a refusal has no bytes.
    void limits()
    {
        QFETCH(Change, change);
        QFETCH(WriteRefusal, refusal);
        Progress m = readFixture(u"tiny.qlptext"_s);
        change(m);
        const WriteResult w = writeProgressFile(m.puzzle, m.playwords);
        QCOMPARE(w.refusal, refusal);
        QCOMPARE(w.bytes.isEmpty(), refusal != WriteRefusal::None);
    }

    // A file of more bytes than a reader takes is refused whole, its picture counted: a
    // file of exactly the cap is written.
    void largerThanTheCapIsRefused_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("texts only") << false;
        QTest::newRow("with a picture") << true;
    }
    void largerThanTheCapIsRefused()
    {
        QFETCH(bool, picture);
        Progress m = picture ? largest() : readFixture(u"tiny.qlptext"_s);
        // The cap is set to the size of an uncapped write, so atCap is exactly at it and size - 1
        // is one byte short.
        const qint64 size = write(m).size();
        const WriteResult atCap = writeProgressFile(m.puzzle, m.playwords, size);
        QCOMPARE(atCap.refusal, WriteRefusal::None);
        QCOMPARE(atCap.bytes.size(), size);
        const WriteResult past = writeProgressFile(m.puzzle, m.playwords, size - 1);
        QCOMPARE(past.refusal, WriteRefusal::TooLarge);
        QVERIFY(past.bytes.isEmpty());
        // The cap is 256 * 1024 * 1024 = 268435456 bytes.
        QCOMPARE(kMaxFileBytes, qint64(256) * 1024 * 1024); // as the refusals' texts say
    }

    // The format has no escapes: each line end inside a value is written as one blank.
    void lineEndsInValues()
    {
        Progress m = readFixture(u"tiny.qlptext"_s);
        // This counts the CR LF pairs in the unchanged file. The changes below add line ends only
        // inside values, so the writer must keep this count.
        const int lineEnds = write(m).count("\r\n");
        m.puzzle.author = u"two\r\nlines"_s;
        m.puzzle.Puzzletitle = u"old\rMac"_s;
        m.puzzle.instructions = u"a\nb\n"_s;
        m.puzzle.letter(1, 1) = u"\n"_s;
        m.puzzle.clist(2) = u"c\n\r\n"_s;
        m.puzzle.words(1) = u"\r\n\r\n"_s;
        m.puzzle.ulist(1) = u"u\u2028v"_s; // not a line end in these files: kept
        m.playwords(2) = u"x\r\ny"_s;
        m.puzzle.Playerpassword = u"s\re"_s;
        const QByteArray bytes = write(m);
        // Equal counts of CR LF, CR and LF mean that no bare CR or bare LF is left anywhere in the
        // file.
        QCOMPARE(bytes.count("\r\n"), lineEnds);
        QCOMPARE(bytes.count('\r'), lineEnds);
        QCOMPARE(bytes.count('\n'), lineEnds);

        const ReadResult back = readPuzzleFile(bytes, true, {}, {});
        QCOMPARE(back.status, ReadStatus::Loaded);
        QCOMPARE(back.puzzle.author, u"two lines"_s);
        QCOMPARE(back.puzzle.Puzzletitle, u"old Mac"_s);
        QCOMPARE(back.puzzle.instructions, u"a b "_s);
        QCOMPARE(back.puzzle.letter(1, 1), u" "_s);
        // c, then LF, then CR LF gives c and two blanks: each lone LF, lone CR or CR LF pair
        // became exactly one blank.
        QCOMPARE(back.puzzle.clist(2), u"c  "_s);
        QCOMPARE(back.puzzle.words(1), u"  "_s);
        QCOMPARE(back.puzzle.ulist(1), u"u\u2028v"_s);
        QCOMPARE(back.playwords(2), u"x y"_s);
        QCOMPARE(back.puzzle.Playerpassword, u"s e"_s);
    }

    void pictureFlag_data()
    {
        QTest::addColumn<qint64>("newbmp");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("tail");
        // newbmp 1 writes the flag 11, or 12 when stretched, whether or not a picture is set.
        // Other newbmp values are written as they stand, and no tail follows.
        QTest::newRow("in proportion") << qint64(1) << false << true << QByteArray("11") << true;
        QTest::newRow("stretched") << qint64(1) << true << true << QByteArray("12") << true;
        QTest::newRow("flag without picture")
            << qint64(1) << true << false << QByteArray("12") << false;
        QTest::newRow("after the display reset")
            << qint64(2) << false << true << QByteArray("2") << false;
        QTest::newRow("no picture") << qint64(0) << true << true << QByteArray("0") << false;
    }
    void pictureFlag()
    {
        QFETCH(qint64, newbmp);
        QFETCH(bool, stretch);
        QFETCH(bool, picture);
        QFETCH(QByteArray, flag);
        QFETCH(bool, tail);
        Progress m = readFixture(u"tiny.qlptext"_s);
        m.puzzle.newbmp = newbmp;
        m.puzzle.stretch = stretch;
        m.puzzle.Clipart = picture ? testPicture(16, 12) : QImage();
        const QByteArray bytes = write(m);
        // The file ends with the gposition line, 0 in this fixture, and then the flag line. A
        // picture comes only after *BMP*.
        const QByteArray lastLine = "\r\n0\r\n" + flag + "\r\n"; // gposition, then the flag
        if (tail) {
            // The expected tail is encodePicture's output for the same image, so the writer must
            // emit exactly those bytes.
            const QByteArray jpeg = encodePicture(m.puzzle.Clipart);
            QVERIFY(jpeg.startsWith("\xFF\xD8"));
            QVERIFY(bytes.endsWith(lastLine + "*BMP*" + jpeg));
        } else {
            QVERIFY(bytes.endsWith(lastLine));
        }
    }
};

QTEST_GUILESS_MAIN(TestProgressFileWriter)
#include "TestProgressFileWriter.moc"
