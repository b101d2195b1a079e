#pragma once

#include <QByteArrayView>

namespace Puzzle {

// The number at the start of a file line: blanks and tabs skipped, an optional sign, decimal
// digits; whatever follows the digits (a fraction, other text) is ignored, so 7.9 reads 7 and
// -2.5 reads -2. A line that does not begin with digits reads 0. Values beyond 64 bits clamp to
// the nearest 64-bit value.
qint64 parseNumberLine(QByteArrayView line) noexcept;

} // namespace Puzzle
