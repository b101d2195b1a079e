// Feeds arbitrary bytes to the puzzle file reader, read both as a puzzle file and as a progress
// file. Besides crashes, leaks and undefined behaviour it checks what every load must satisfy,
// that a loaded puzzle the writer accepts reads back to the same model, and that the file
// written is refused once cut short.

#include "puzzle/ProgressFileWriter.h"
#include "puzzle/PuzzleFileReader.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace Puzzle;
using namespace Qt::StringLiterals;

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A model that already holds something, as when a second puzzle is opened.
const PuzzleData &previousPuzzle()
{
    static const PuzzleData previous = [] {
        PuzzleData p;
        p.xzone = 25;
        p.yzone = 20;
        p.letter(25, 20) = u"Z"_s;
        p.totalwords = 3;
        p.list(200) = u"OLD"_s;
        p.ucnt = 7;
        p.Clipart = QImage(2, 2, QImage::Format_RGB32);
        p.Clipart.fill(Qt::blue);
        p.newbmp = 1;
        return p;
    }();
    return previous;
}

void checkLoaded(const ReadResult &r)
{
    const PuzzleData &p = r.puzzle;
    require(r.version == 5 || r.version == 6, "a load has version 5 or 6");
    require(p.worksheet <= 11, "a load has a kind of 11 or less");
    require(p.totalwords <= kMaxWords && p.ucnt <= kMaxWords, "counts within bounds");
    require(p.xzone >= 0 && p.xzone <= kMaxColumns && p.yzone >= 0 && p.yzone <= kMaxRows,
            "a load has both grid counts in range");
    require(p.newbmp == 0 || p.newbmp == 1, "the picture flag reads 0 or 1");
    require(p.newbmp == 1 || p.Clipart.isNull(), "no picture without the flag");
}

// A file cut short is damaged: without its last three lines (answer password, picture position,
// picture flag) a written file still loads, and still does when its last counted line has lost
// its line end, unless that line is empty; without that line as well it is refused where the
// line should be.
void checkCutShort(const PuzzleData &written, const PlayerWords &words)
{
    PuzzleData plain = written;
    plain.newbmp = 0; // no picture: the file ends in plain lines
    plain.Clipart = QImage();
    const WriteResult w = writeProgressFile(plain, words);
    require(w.ok(), "a written puzzle without its picture is written too");
    // Line ends from the end of the file; no value holds one.
    QList<qsizetype> ends;
    for (qsizetype at = w.bytes.size(); ends.size() < 5;) {
        at = w.bytes.lastIndexOf("\r\n", at - 1);
        require(at >= 0, "a written file has at least five lines");
        ends.append(at);
    }
    const auto readCut = [&](qsizetype size) {
        return readPuzzleFile(QByteArrayView(w.bytes).first(size), true, written, words);
    };
    require(readCut(ends[3] + 2).status == ReadStatus::Loaded,
            "a file without password, position and flag loads");
    const bool lastLineEmpty = ends[3] == ends[4] + 2;
    require((readCut(ends[3]).status == ReadStatus::Loaded) != lastLineEmpty,
            "a last line without its line end counts");
    const ReadResult cut = readCut(ends[4] + 2);
    require(cut.status == ReadStatus::LoadingError && cut.stop.block == ReadBlock::FileEnd,
            "a file without its last counted line is damaged");
}

// Writes the load as a progress file and reads it back over the same model.
void checkRoundTrip(const ReadResult &r)
{
    PuzzleData written = r.puzzle;
    // Re-encoding large pictures would only slow the search down.
    if (qint64(written.Clipart.width()) * written.Clipart.height() > 64 * 64)
        written.Clipart = QImage();
    const WriteResult w = writeProgressFile(written, r.playwords);
    if (!w.ok()) {
        require(w.refusal == WriteRefusal::TooManyWordListEntries && written.wcnt > 100,
                "a load is refused only for more than 100 word-list entries");
        return;
    }
    const ReadResult back = readPuzzleFile(w.bytes, true, written, r.playwords);
    require(back.status == ReadStatus::Loaded, "a written file loads");

    PuzzleData expected = written;
    expected.worksheet = 1;
    for (qint64 i = 1; i <= kMaxWords; ++i) {
        const bool inList = i <= expected.wcnt;
        expected.words(i) = inList ? expected.words(i).toUpper() : QString();
        expected.clues(i) = inList ? expected.clues(i) : QString();
    }
    require(back.puzzle.Clipart.size() == written.Clipart.size(), "the picture keeps its size");
    expected.Clipart = back.puzzle.Clipart;
    const PuzzleData &b = back.puzzle;
    require(b.xzone == expected.xzone && b.yzone == expected.yzone, "grid size");
    require(b.letter == expected.letter && b.pletter == expected.pletter, "cell letters");
    require(b.grid == expected.grid && b.applyshape == expected.applyshape, "shape");
    require(b.totalwords == expected.totalwords && b.list == expected.list &&
                b.listd == expected.listd && b.listx == expected.listx &&
                b.listy == expected.listy && b.clist == expected.clist,
            "placed words");
    require(b.wcnt == expected.wcnt && b.words == expected.words && b.clues == expected.clues,
            "word list");
    require(b.ucnt == expected.ucnt && b.ulist == expected.ulist, "unplaced words");
    require(b.author == expected.author && b.Puzzletitle == expected.Puzzletitle &&
                b.instructions == expected.instructions &&
                b.Playerpassword == expected.Playerpassword,
            "texts");
    require(b.worksheet == 1 && b.direction == expected.direction, "header numbers");
    require(b.newbmp == expected.newbmp && b.stretch == expected.stretch &&
                b.gposition == expected.gposition,
            "picture settings");
    require(back.playwords == r.playwords, "player's words");
    checkCutShort(written, r.playwords);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The JPEG decoder comes as a Qt plugin; its warnings about damaged data are expected here.
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const PlayerWords previousWords;
    for (const bool withPlayerWords : {false, true}) {
        const ReadResult r =
            readPuzzleFile(bytes, withPlayerWords, previousPuzzle(), previousWords);
        if (r.status == ReadStatus::Loaded) {
            checkLoaded(r);
            checkRoundTrip(r);
        }
    }
    return 0;
}
