/*
 * Builds the message naming the bad index and upper bound, then throws.
 */
#include "puzzle/BoundedArray.h"

using namespace Qt::StringLiterals;

void Puzzle::throwOutOfBounds(qint64 index, qint64 upper)
{
    throw OutOfBoundsException(u"Index %1 is outside the bounds 0 to %2."_s.arg(index).arg(upper));
}
