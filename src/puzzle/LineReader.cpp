/*
 * Walks a byte view with a single cursor, m_at. nextLine slices up to the next CR or LF and steps
 * the cursor past the line end; nextText, nextNumber and rest all build on that cursor.
 */
#include "puzzle/LineReader.h"

#include "puzzle/NumberLine.h"

Puzzle::LineReader::LineReader(QByteArrayView bytes) noexcept
    : m_bytes(bytes)
{
    if (m_bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")))
        m_at = 3;
}

QByteArrayView Puzzle::LineReader::nextLine() noexcept
{
    ++m_linesRead;
    const qsizetype size = m_bytes.size();
    const qsizetype start = m_at;
    qsizetype end = start;
    while (end < size && m_bytes[end] != '\n' && m_bytes[end] != '\r')
        ++end;
    m_at = end;
    if (m_at < size) {
        // A CR directly followed by LF is one line end.
        if (m_bytes[m_at] == '\r' && m_at + 1 < size && m_bytes[m_at + 1] == '\n')
            ++m_at;
        ++m_at;
    }
    return m_bytes.sliced(start, end - start);
}

QString Puzzle::LineReader::nextText()
{
    return m_utf8.decode(nextLine());
}

qint64 Puzzle::LineReader::nextNumber() noexcept
{
    return parseNumberLine(nextLine());
}

QByteArrayView Puzzle::LineReader::rest() noexcept
{
    const QByteArrayView tail = m_bytes.sliced(m_at);
    m_at = m_bytes.size();
    return tail;
}
