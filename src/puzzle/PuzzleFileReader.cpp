#include "puzzle/PuzzleFileReader.h"

#include "puzzle/LineReader.h"
#include "puzzle/PictureCodec.h"

#include <limits>

using namespace Puzzle;

namespace {

// Thrown at the first entry beyond the model's bounds; the staged copy keeps what came before.
struct StopRead
{
    ReadStop stop;
};

// Counts come from the file and may be anything a 64-bit number holds.
qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return a < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

class BodyReader
{
public:
    BodyReader(QByteArrayView bytes, ReadResult &result) noexcept
        : m_in(bytes)
        , m_result(result)
        , m_p(result.puzzle)
    {
    }

    void read(bool withPlayerWords);
    qint64 linesRead() const noexcept { return m_in.linesRead(); }

private:
    // A line that the header or a count calls for. A file that ends before it is damaged (cut
    // short), however well the lines before read: only the answer password, the picture
    // position and the picture flag may be missing at its end.
    LineReader &counted()
    {
        if (m_in.atEnd())
            throw StopRead{{ReadBlock::FileEnd, 0, 0, m_in.linesRead() + 1}};
        return m_in;
    }

    // Every loop over a count from the file ends here, at the first index past the bound.
    void require(bool inside, ReadBlock block, qint64 index, qint64 row = 0) const
    {
        if (!inside)
            throw StopRead{{block, index, row, m_in.linesRead() + 1}};
    }

    bool header();
    void cells();
    void placedWords(bool version5);
    void wordList(bool version5);
    void unplacedWords();
    void playerWords();
    void picture();

    LineReader m_in;
    ReadResult &m_result;
    PuzzleData &m_p;
};

void BodyReader::read(bool withPlayerWords)
{
    for (qint64 i = 1; i <= kMaxWords; ++i) {
        m_p.words(i).clear();
        m_p.clues(i).clear();
    }
    m_result.version = m_in.nextNumber();
    if (m_result.version != 5 && m_result.version != 6) {
        m_result.status = ReadStatus::BadVersion;
        return;
    }
    const bool version5 = m_result.version == 5;
    if (header()) {
        cells();
        placedWords(version5);
        wordList(version5);
        unplacedWords();
        if (withPlayerWords && !version5)
            playerWords();
        // These three may be missing: past the end they read as empty lines.
        m_p.Playerpassword = m_in.nextText();
        m_p.gposition = m_in.nextNumber();
        picture();
        m_result.status = ReadStatus::Loaded;
    } else {
        m_p.totalwords = 0;
        m_result.status = ReadStatus::KindRefused;
    }
    // The word list holds the placed words and then the unplaced ones; the file's own count
    // only said how many word-list lines follow.
    m_p.wcnt = saturatedSum(m_p.totalwords, m_p.ucnt);
}

// The header up to the texts; false when the puzzle kind is refused.
bool BodyReader::header()
{
    m_p.xzone = counted().nextNumber();
    m_p.yzone = counted().nextNumber();
    m_p.worksheet = counted().nextNumber();
    m_p.direction = counted().nextNumber();
    if (m_p.worksheet > 11)
        return false;
    m_p.totalwords = counted().nextNumber();
    m_p.author = counted().nextText();
    m_p.Puzzletitle = counted().nextText();
    m_p.instructions = counted().nextText();
    m_p.applyshape = counted().nextNumber();
    return true;
}

// Both cell blocks run row by row. A count beyond its bound stops the read at its first cell
// outside the grid; a negative count, or one beyond its bound while the other count gives no
// cells, has no such cell, so it is refused where the cell block would start: no loaded puzzle
// has a grid size that the code after it would have to guard against.
void BodyReader::cells()
{
    const qint64 width = m_p.xzone;
    const qint64 height = m_p.yzone;
    const bool noCells = width == 0 || height == 0;
    if (width < 0 || height < 0 || (noCells && (width > kMaxColumns || height > kMaxRows)))
        throw StopRead{{ReadBlock::GridSize, width, height, m_in.linesRead() + 1}};
    if (noCells)
        return;
    for (qint64 y = 1; y <= m_p.yzone; ++y) {
        for (qint64 x = 1; x <= m_p.xzone; ++x) {
            require(x <= kMaxColumns && y <= kMaxRows, ReadBlock::Cells, x, y);
            m_p.letter(x, y) = counted().nextText();
            m_p.pletter(x, y) = counted().nextText();
        }
    }
    for (qint64 y = 1; y <= m_p.yzone; ++y) {
        for (qint64 x = 1; x <= m_p.xzone; ++x) {
            m_p.grid(x, y) = counted().nextNumber();
            // A filler outside the shape shows no letter, whatever its letter line said.
            if (m_p.grid(x, y) == 1)
                m_p.letter(x, y) = QStringLiteral("~");
        }
    }
}

void BodyReader::placedWords(bool version5)
{
    for (qint64 i = 1; i <= m_p.totalwords; ++i) {
        require(i <= kMaxWords, ReadBlock::PlacedWords, i);
        m_p.list(i) = counted().nextText();
        if (version5)
            m_p.words(i) = m_p.list(i).toUpper();
        m_p.listd(i) = counted().nextNumber();
        m_p.listx(i) = counted().nextNumber();
        m_p.listy(i) = counted().nextNumber();
        m_p.clist(i) = counted().nextText();
        if (version5)
            m_p.clues(i) = m_p.clist(i);
    }
}

// Version 5 keeps the words as written and has no clue block.
void BodyReader::wordList(bool version5)
{
    m_p.wcnt = counted().nextNumber();
    for (qint64 i = 1; i <= m_p.wcnt; ++i) {
        require(i <= kMaxWords, ReadBlock::WordList, i);
        m_p.words(i) = version5 ? counted().nextText() : counted().nextText().toUpper();
    }
    if (version5)
        return;
    for (qint64 i = 1; i <= m_p.wcnt; ++i)
        m_p.clues(i) = counted().nextText();
}

void BodyReader::unplacedWords()
{
    m_p.ucnt = counted().nextNumber();
    for (qint64 i = 1; i <= m_p.ucnt; ++i) {
        require(i <= kMaxWords, ReadBlock::UnplacedWords, i);
        m_p.ulist(i) = counted().nextText();
    }
}

// One player's word per word-list entry; only 100 fit.
void BodyReader::playerWords()
{
    for (qint64 i = 1; i <= m_p.wcnt; ++i) {
        require(i <= kMaxPlayerWords, ReadBlock::PlayerWords, i);
        m_result.playwords(i) = counted().nextText();
    }
}

// "11" a picture kept in proportion, "12" a stretched one, any other line no picture. A
// picture's JPEG bytes follow a "*BMP*" marker up to the end of the file; without the marker
// they are taken from the fifth byte on.
void BodyReader::picture()
{
    const QByteArrayView flag = m_in.nextLine();
    m_p.newbmp = (flag == "11" || flag == "12") ? 1 : 0;
    m_p.stretch = flag == "12";
    if (m_p.newbmp != 1) {
        m_p.Clipart = QImage();
        return;
    }
    const QByteArrayView rest = m_in.rest();
    const qsizetype marker = rest.indexOf(QByteArrayView("*BMP*"));
    QByteArrayView jpeg;
    if (marker >= 0)
        jpeg = rest.sliced(marker + 5);
    else if (rest.size() > 4)
        jpeg = rest.sliced(4);
    m_p.Clipart = decodePicture(jpeg);
}

} // namespace

ReadResult Puzzle::readPuzzleFile(QByteArrayView bytes, bool withPlayerWords,
                                  const PuzzleData &current,
                                  const PlayerWords &currentWords) noexcept
{
    ReadResult result;
    BodyReader reader(bytes, result);
    try {
        result.puzzle = current;
        result.playwords = currentWords;
        reader.read(withPlayerWords);
    } catch (const StopRead &stop) {
        result.status = ReadStatus::LoadingError;
        result.stop = stop.stop;
    } catch (...) {
        // Out of memory, or a bound the checks above missed: a loading error all the same.
        result.status = ReadStatus::LoadingError;
        result.stop = {ReadBlock::Failure, 0, 0, reader.linesRead()};
    }
    return result;
}
