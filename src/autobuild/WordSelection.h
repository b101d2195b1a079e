#pragma once

#include "grid/PictureBlock.h"

#include <QString>

namespace AutoBuild {

class SearchOptionsForm;

// Word selection, the first half of "Create Crossword": reads the number of words asked for,
// searches Globals::myDictionary with the pattern made of the letter count, prefix and suffix,
// and picks the words into form.xlist: at random (uniform numbers from random) when the search
// found more than needed, otherwise every usable match. Leaves form.xlist sorted ascending and
// Globals::MaxWords = its last index (-1 when nothing was picked).
// Catches nothing. Throws NilObjectException when no dictionary is loaded, RegExException for
// a pattern the dictionary refuses (see ADictionary::FindInDictionary) or a prefix or suffix
// past the size caps; form.xlist is then empty and the wait cursor still shows.
void Findwords(SearchOptionsForm &form, const Grid::RandomSource &random);

// The number to pick for a typed count n: n + 1 for 0 <= n <= 99, 30 for n < 0 (and text that is
// no number reads 0), 100 for n >= 100. clampedText: the text the field shows afterwards when
// the count was clamped, else empty.
qint64 requestedWordCount(const QString &typed, QString &clampedText);

// The search pattern: letters 0 means any length ("{1,}"); the prefix wins over the suffix.
QString searchPattern(qint64 letters, const QString &prefix, const QString &suffix);

// Whether a match is usable: with a letter count, at most the prefix's (else the suffix's)
// characters plus that count. Counts characters, so accented letters count once.
bool acceptedMatch(const QString &word, qint64 letters, const QString &prefix,
                   const QString &suffix);

} // namespace AutoBuild
