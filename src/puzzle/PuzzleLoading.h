#pragma once

#include "puzzle/PuzzleFileReader.h"

#include <QString>

class PlayerView;

// Bringing a puzzle or progress file into the model. Every road reads into a staged copy; only
// a file that loads whole replaces the puzzle, the player's words, the file state and the title.
// A refused or damaged file shows its message and changes nothing else, so no later Save can
// write the previous puzzle over the refused file.
namespace Puzzle {

// The roads differ in what they say about a refused file.
enum class LoadRoad {
    Handover,     // a file given at launch or dropped on the window (Globals::OpenFW)
    OpenPuzzle,   // the Open command, a puzzle file (PlayerWnd::LoadFW)
    OpenProgress, // the Open command, a progress file (PlayerWnd::LoadFW1)
};

// Reads the file at path into a copy of the current model. The player's words start empty and
// are read only when withPlayerWords is set. Only a regular file of at most kMaxFileBytes is
// read, and it is checked before it is opened (opening a FIFO waits for a writer). Anything
// else, a file the system will not open or read, and memory running out are loading errors
// whose reason says which.
ReadResult stagePuzzleFile(const QString &path, bool withPlayerWords);

// Shows what the road says about a read that is not Loaded: the version box, the kind refusal,
// or "File Loading Error". The Open command's "Version 5 File" note is its own (see
// showVersionNote).
void reportRefusedFile(LoadRoad road, const ReadResult &read);

// The Open command's note on a version 5 file, shown before anything else about it.
void showVersionNote(const ReadResult &read);

// Makes a loaded read the current puzzle: the model and the player's words, no picture-block
// marks, no peeks, the standard clue style, and the file state and title naming the file.
void commitPuzzleFile(const ReadResult &read, const QString &path, PlayerView &view);

// The main window's title for a file name.
QString fileTitle(const QString &fileName);

// Where the open and save dialogs start: the current file's folder, else the documents folder.
QString dialogFolder();

} // namespace Puzzle

namespace Globals {

// Opens a puzzle or progress file handed to the program (given at launch, dropped on the
// window). The file is read first; only when it loads are the display reset (view init) and the
// switch to the new puzzle run: picture block, nothing to save, the first word picked and the
// clue lists filled. A refused or damaged file shows its message and changes nothing. An empty
// path only refills the clue lists from the current model, marked as saved.
void OpenFW(const QString &file);

} // namespace Globals
