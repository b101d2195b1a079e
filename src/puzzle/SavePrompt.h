#pragma once

class PlayerView;

// The question asked before a command replaces or discards unsaved answers (New, Open, closing
// the main window, Exit): "&Save", "Cancel" or "&Don't Save".
namespace Puzzle {

enum class PromptAnswer {
    NothingToSave, // nothing was unsaved: nothing was asked
    Saved,         // "&Save", and the file was written
    Discarded,     // "&Don't Save": the answers now count as saved
    Cancelled,     // "Cancel", the box closed without a button, or a save that did not happen
};

// Asks while Globals::gsavecrossword is false, modal within the main window. "&Save" saves in
// place when the current file is a progress file (Globals::SavePQL), else through a dialog
// (Globals::SavePQL1); the command goes on only when the file was written, so a cancelled save
// dialog or a failed write keeps the answers and the command ends.
PromptAnswer savePrompt(PlayerView &view);

// The command goes on after every answer but Cancelled.
inline bool goesOn(PromptAnswer answer)
{
    return answer != PromptAnswer::Cancelled;
}

// After a command that followed "&Don't Save" but replaced nothing (its own dialog cancelled),
// the kept answers count as unsaved again.
void keepUnsavedAnswers(PromptAnswer answer, bool replaced);

} // namespace Puzzle
