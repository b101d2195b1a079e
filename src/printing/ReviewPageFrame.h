#pragma once

#include <QString>

namespace Printing {

class Graphics;

// Decorates a continuation page of the score report's review list: the page frame when the
// print options asked for one, the puzzle title at the top (shrunk, then cut, to fit W - 70)
// and, under it, the instructions followed by "(Page n)" (the instructions cut so that the line
// ends by W - 20, or inside the frame). Leaves the context in Times 12, underline off, in the
// word-list colour, so the review entries go on as on the score page.
void printborder2(Graphics &g, qint64 page, const QString &title, const QString &instructions);

// The outer bottom edge of a review page's frame (it starts at 1, H - 50 high); the frame's
// line lies just above it.
double frameBottom(const Graphics &g);

// Where a heading line of the score report and its review pages starts: centred on the sheet
// less a 30-dot strip at the right, or at 20 when it is too wide for that (it is never wrapped,
// so it may run past the edge).
double centredLineX(const Graphics &g, const QString &text);

} // namespace Printing
