/*
 * Builds the bytes of a version 6 progress file in memory. writeProgressFile checks the model's
 * bounds and encodes the picture first. progressLines then writes the header, cells, words and
 * trailing fields through LineWriter. Only after the total size is checked against mostBytes are
 * the marker and JPEG bytes appended. Any exception becomes a Failure with no bytes.
 */
#include "puzzle/ProgressFileWriter.h"

#include "puzzle/PictureCodec.h"

using namespace Puzzle;
using namespace Qt::StringLiterals;

namespace {

// Checks run in a fixed order (grid, placed words, word list, unplaced words), and the first
// broken bound gives the refusal.
WriteRefusal checkLimits(const PuzzleData &p)
{
    // A grid without columns or rows has no cells to write, whatever its other size.
    const bool hasCells = p.xzone >= 1 && p.yzone >= 1;
    // xzone 30 with yzone 0 passes here; xzone 30 with yzone 5 is refused.
    if (hasCells && (p.xzone > kMaxColumns || p.yzone > kMaxRows))
        return WriteRefusal::GridTooLarge;
    if (p.totalwords > kMaxWords)
        return WriteRefusal::TooManyPlacedWords;
    if (p.wcnt > kMaxPlayerWords)
        return WriteRefusal::TooManyWordListEntries;
    if (p.ucnt > kMaxWords)
        return WriteRefusal::TooManyUnplacedWords;
    return WriteRefusal::None;
}

class LineWriter
{
public:
    explicit LineWriter(QByteArray &out)
        : m_out(out)
    {
    }

    void number(qint64 value)
    {
        m_out += QByteArray::number(value);
        endLine();
    }

    // The format has no escapes: a line end inside a value would start a new line.
    void text(const QString &value)
    {
        if (value.contains(u'\r') || value.contains(u'\n')) {
            QString oneLine = value;
            // CR LF is replaced before the lone CR and LF, so "a\r\nb" becomes "a b" and not "a
            // b".
            oneLine.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
            m_out += oneLine.toUtf8();
        } else {
            m_out += value.toUtf8();
        }
        endLine();
    }

    // Peers read these files on Windows, so lines end in CR LF.
    void endLine() { m_out += "\r\n"; }

private:
    QByteArray &m_out;
};

void writeCells(LineWriter &out, const PuzzleData &p)
{
    // With no columns, neither block writes a line; with no rows, the loops below run zero times.
    if (p.xzone < 1)
        return;
    // All letter pairs come first, row by row, and then all grid numbers: two separate blocks in
    // the same order.
    for (qint64 y = 1; y <= p.yzone; ++y) {
        for (qint64 x = 1; x <= p.xzone; ++x) {
            out.text(p.letter(x, y));
            out.text(p.pletter(x, y));
        }
    }
    for (qint64 y = 1; y <= p.yzone; ++y) {
        for (qint64 x = 1; x <= p.xzone; ++x)
            out.number(p.grid(x, y));
    }
}

void writeWords(LineWriter &out, const PuzzleData &p, const PlayerWords &playwords)
{
    // Five lines for each placed word: answer, direction, start column, start row, clue.
    for (qint64 i = 1; i <= p.totalwords; ++i) {
        out.text(p.list(i));
        out.number(p.listd(i));
        out.number(p.listx(i));
        out.number(p.listy(i));
        out.text(p.clist(i));
    }
    out.number(p.wcnt);
    for (qint64 i = 1; i <= p.wcnt; ++i)
        out.text(p.words(i));
    for (qint64 i = 1; i <= p.wcnt; ++i)
        out.text(p.clues(i));
    out.number(p.ucnt);
    for (qint64 i = 1; i <= p.ucnt; ++i)
        out.text(p.ulist(i));
    // wcnt is at most kMaxPlayerWords here (checkLimits), so each index is within playwords'
    // bounds.
    for (qint64 i = 1; i <= p.wcnt; ++i)
        out.text(playwords(i));
}

// Every line of the file; the picture's bytes, which follow, are only made room for.
QByteArray progressLines(const PuzzleData &p, const PlayerWords &playwords, qsizetype pictureBytes)
{
    QByteArray bytes;
    // Only a capacity hint: room for the lines and for the marker plus JPEG appended later, so
    // that appending them need not regrow the buffer.
    bytes.reserve(16 * 1024 + pictureBytes);
    LineWriter out(bytes);
    out.number(6);
    out.number(p.xzone);
    out.number(p.yzone);
    out.number(1); // the kind: a progress file is always a standard puzzle
    out.number(p.direction);
    out.number(p.totalwords);
    out.text(p.author);
    out.text(p.Puzzletitle);
    out.text(p.instructions);
    out.number(p.applyshape);
    writeCells(out, p);
    writeWords(out, p, playwords);
    out.text(p.Playerpassword);
    out.number(p.gposition);
    // A flag of 1 writes "12" when stretched and "11" otherwise; 0 or 2 is written as the number
    // itself, which a reader takes as no picture. A flag of 1 with a null picture still writes
    // "11" or "12", but no picture bytes follow.
    if (p.newbmp == 1) {
        bytes += p.stretch ? "12" : "11";
        out.endLine();
    } else {
        out.number(p.newbmp);
    }
    return bytes;
}

} // namespace

WriteResult Puzzle::writeProgressFile(const PuzzleData &puzzle, const PlayerWords &playwords,
                                      qint64 mostBytes) noexcept
{
    // WriteResult starts as Failure, so every path below sets the refusal itself.
    WriteResult result;
    try {
        result.refusal = checkLimits(puzzle);
        if (!result.ok())
            return result;
        QByteArray jpeg;
        // Encoded before the lines are written, so that the picture's size counts in the size
        // check.
        if (puzzle.newbmp == 1 && !puzzle.Clipart.isNull()) {
            jpeg = encodePicture(puzzle.Clipart);
            if (jpeg.isEmpty()) {
                result.refusal = WriteRefusal::PictureNotEncoded;
                return result;
            }
        }
        QByteArray bytes = progressLines(puzzle, playwords, jpeg.size() + 5);
        // 10,000 line bytes and a 50,000-byte JPEG give 60,005 (five for "*BMP*"), which is
        // refused when mostBytes is smaller.
        const qint64 size = bytes.size() + (jpeg.isEmpty() ? 0 : 5 + jpeg.size());
        if (size > mostBytes) {
            result.refusal = WriteRefusal::TooLarge;
            return result;
        }
        if (!jpeg.isEmpty()) {
            bytes += "*BMP*";
            bytes += jpeg;
        }
        result.bytes = std::move(bytes);
    } catch (...) {
        // Cleared so that a refusal never carries partly built bytes.
        result.refusal = WriteRefusal::Failure;
        result.bytes.clear();
    }
    return result;
}
