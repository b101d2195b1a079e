#pragma once

#include <QString>

// The names the save routines test and suggest. Pure functions of the current file's name.
namespace Puzzle {

// The three routines that write progress; each has its own rules for names.
enum class SaveRoutine {
    Save,      // Globals::SavePQL
    SaveFirst, // Globals::SavePQL1, the save prompt's save through a dialog
    SaveAs,    // Globals::SaveAsPQL
};

// Every word (a run of characters between blanks) with its first letter capital and the rest
// small: "MY PUZZLE.QL6" gives "My Puzzle.ql6". A "." or a digit does not start a word.
QString titleCase(const QString &text);

// Whether the current file is one of the authoring program's puzzle files, by its ending in
// any case: ".qlwtext", ".ql5" and ".ql6" for every routine, ".qlw" for Save only.
bool isAuthoringName(const QString &fileName, SaveRoutine routine);

// The name a routine's save dialog suggests for the current file (empty: a built puzzle).
//  Save:      "Untitled.qlptext" for no name; else the name less its extension (".qlwtext",
//             ".qlw", ".ql5", ".ql6", or whatever follows its last "."), upper-cased and then
//             title-cased, followed by ".qlptext".
//  SaveFirst: for an authoring name the part before its first ".", upper-cased and title-cased,
//             followed by ".qlptext"; else "Untitled.qlptext".
//  SaveAs:    as SaveFirst, but title-cased as a whole after ".qlptext" is added.
// A name whose part before the extension is empty gives "Untitled.qlptext".
QString suggestedSaveName(const QString &currentFile, SaveRoutine routine);

// Save writes over the current file without asking only when that file is a progress file
// (its name ends in ".qlptext", any case) and there is a file to write to.
bool savesInPlace(const QString &currentFile, const QString &saveTarget);

// The save prompt saves with Save (in place) when the last eight characters of the current
// file's name, upper-cased, are ".QLPTEXT", else with the save that asks first.
bool promptSavesInPlace(const QString &currentFile);

// The file a save dialog's answer names: progress is only ever written under a ".qlptext"
// name, so any other name gets that extension added ("game.qlp" gives "game.qlp.qlptext").
QString progressFileName(const QString &chosen);

} // namespace Puzzle
