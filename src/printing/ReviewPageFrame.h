#pragma once

#include <QtGlobal>

namespace Printing {

class Graphics;

// Decorates a continuation page of the score report's review list: the page frame when the
// print options asked for one, the puzzle title at the top and, under it, the instructions
// followed by "(Page n)". Leaves the context in Times 12, underline off, in the word-list
// colour, so the review entries go on as on the score page.
void printborder2(Graphics &g, qint64 page);

} // namespace Printing
