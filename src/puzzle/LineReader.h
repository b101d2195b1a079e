#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace Puzzle {

// Reads a puzzle file's raw bytes line by line. CR LF, LF and a lone CR all end a line, a last
// line without a line end still counts, and a UTF-8 byte-order mark at the very start is
// skipped. Every read past the end gives an empty line; atEnd() tells a caller that needs the
// line whether the file still holds one. The bytes must outlive the reader; nothing here
// allocates beyond the lines asked for.
class LineReader
{
public:
    explicit LineReader(QByteArrayView bytes) noexcept;

    // The next line without its line end; empty past the end.
    QByteArrayView nextLine() noexcept;
    // The next line decoded as UTF-8 (malformed bytes become replacement characters; a
    // byte-order mark inside the file is text like any other).
    QString nextText();
    // The next line as a number (see parseNumberLine).
    qint64 nextNumber() noexcept;
    // Everything after the lines read so far, byte for byte; the reader is then at the end.
    QByteArrayView rest() noexcept;

    // Lines taken so far, those past the end included.
    qint64 linesRead() const noexcept { return m_linesRead; }
    bool atEnd() const noexcept { return m_at >= m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    qint64 m_linesRead = 0;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom};
};

} // namespace Puzzle
