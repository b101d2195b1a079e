#pragma once

// Fitting a printed text into the room it has: a smaller font, or the text cut with "…", so
// that what is printed lands on the paper whole. Measures with the context's current font.

#include <QString>

namespace Printing {

class Graphics;

// The mark that ends a cut text.
inline constexpr char16_t kEllipsis = u'\u2026';

// text as far as it fits width on one line: the text itself, or its longest start, without
// trailing blanks, followed by "…".
QString cutToWidth(const Graphics &g, const QString &text, double width);

// text as far as it fits `lines` lines wrapped at width: the text itself, or its longest start
// followed by "…".
QString cutToLines(const Graphics &g, const QString &text, double width, int lines);

// Sets g's text size to the largest whole size from `largest` down to `smallest` at which text
// fits width on one line; returns the text, cut to width when it does not fit even at
// `smallest`.
QString shrinkToFit(Graphics &g, const QString &text, double width, int largest, int smallest);

} // namespace Printing
