#pragma once

#include "grid/PictureBlock.h"

#include <QString>

class PlayerView;

namespace AutoBuild {

class SearchOptionsForm;

// "Create Crossword": reads the letter count, suffix and prefix from the form, titles the main
// window "Crossword Quorlin Player V7", picks the words (Findwords) and builds the puzzle
// (CreateXWord); afterwards the puzzle counts as unsaved (unless the layout placed no word,
// which leaves nothing to save) and has no file name. Reports its own
// failures with a box: "Dictionary Error" and the load advice when no dictionary is loaded;
// "Invalid search syntax, try again." for a refused pattern (nothing else changes but the
// title). Random numbers (word pick, shaped grids) come from random.
void createCrossword(SearchOptionsForm &form, PlayerView &view, const Grid::RandomSource &random);

// What creating a puzzle came to.
enum class BuildOutcome {
    Built,         // the words were laid out and at least one found a place
    NothingPlaced, // the words were laid out and none found a place: the grid is empty
    Failed,        // creation stopped early, with a box that says why
};

// Builds the new puzzle from the first Globals::MaxWords picked words of form.xlist: resets the
// main window's puzzle (the background picture kept), fills the word list with each word and
// its definition as clue, closes the window, orders the words longest first, lays them out
// (Globals::resetwords2) and fills the clue lists; a layout that placed no word also ends shape
// mode, as the grid then shows no shape. With MaxWords 0 or less it shows
// "No words found yet" and changes nothing. Failures inside show "Invalid search syntax, try
// again."; what was done before them stays.
BuildOutcome CreateXWord(SearchOptionsForm &form, PlayerView &view,
                         const Grid::RandomSource &random);

// The letter count of a WordlenPopMenu row: "Random" (no number) 0, "7" 7.
qint64 wordLengthOf(const QString &rowText);

// Globals::words and clues 1..wcnt ordered by the word's length in characters, longest first;
// words of equal length keep their order, each clue stays with its word.
void orderLongestFirst();

} // namespace AutoBuild
