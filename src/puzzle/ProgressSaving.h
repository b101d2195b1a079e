#pragma once

#include <QString>

#include <functional>

// Writing the player's progress. Every save checks the model's limits before anything is
// written and writes through a temporary file that replaces the target only once it is whole,
// so a failed save leaves the old file as it was; it then says "File Saving Error" (and why,
// when the puzzle has more than 100 words), the puzzle stays unsaved and the file state does
// not move. Only a written file becomes the current file (folder, name, save target, window
// title). A cancelled dialog changes nothing. Each routine returns whether it wrote the file.
namespace Globals {

// Save: writes over the current progress file without asking; asks for a file first when the
// puzzle has no file, comes from a file that is not a progress file (".qlptext"), or has no
// file to write to. After a written save it shows the save notice.
bool SavePQL();

// The save prompt's save: always asks for a file (titled "Crossword Quorlin Player Save As"),
// with the wait cursor while it writes; the grid repaints afterwards.
bool SavePQL1();

// Save As: always asks for a file in a dialog of its own ("Save It!"), over the whole program;
// the grid repaints afterwards.
bool SaveAsPQL();

} // namespace Globals

namespace Puzzle {

// Shows the save notice; the program's start-up fills it in (the notice is a window).
inline std::function<void()> showSaveNotice;

} // namespace Puzzle
