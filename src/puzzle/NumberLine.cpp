/*
 * Reads a leading signed decimal from a line. Blanks and tabs are skipped, reading stops at the
 * first non-digit, and out-of-range values are clamped to the qint64 limits. A line with no
 * digits, or a lone sign, gives 0.
 */
#include "puzzle/NumberLine.h"

#include <limits>

qint64 Puzzle::parseNumberLine(QByteArrayView line) noexcept
{
    qsizetype at = 0;
    const qsizetype size = line.size();
    while (at < size && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < size && (line[at] == '-' || line[at] == '+')) {
        negative = line[at] == '-';
        ++at;
    }
    // Accumulate toward the sign's side, so the most negative value needs no special case.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < size && line[at] >= '0' && line[at] <= '9'; ++at) {
        const int digit = line[at] - '0';
        if (negative) {
            // The check comes before multiplying: with value -922337203685477580, digit 8 still
            // fits and reaches kMin exactly, while digit 9 returns kMin early.
            if (value < (kMin + digit) / 10)
                return kMin;
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10)
                return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}
