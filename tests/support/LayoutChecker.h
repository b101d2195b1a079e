#pragma once

#include <QStringList>

// Checks the crossword layout held in the model (Globals) against the rules every built puzzle
// keeps. Each problem found is one line of text; an empty list means a sound layout.
namespace LayoutChecker {

enum class Source {
    Build, // just laid out: Globals::words 1..wcnt is the list in the order the generator had it
    File,  // read from a puzzle file: the word list is the placed words, then the unplaced
};

// Every placed word lies inside the grid with its letters in its cells; every maximal run of two
// or more letters, across or down, is exactly one placed word; words share cells only where
// they cross at right angles; every word after the first crosses an earlier one; placed words
// and unplaced words together are the word list, blank words aside (a word longer than the
// grid, or every word when none had a place, is unplaced); on a grid without a shape the first
// word runs down from the centre column, centred in the rows; after a build, the first word
// placed is the first of the list that has a place. A filler cell outside the shape ("~")
// holds no letter.
QStringList problems(Source source);

} // namespace LayoutChecker
