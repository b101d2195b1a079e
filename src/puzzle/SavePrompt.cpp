/*
 * Asks the unsaved-answers question and turns the chosen button into a PromptAnswer, using
 * Globals::gsavecrossword as the shared saved flag. savePrompt sets the flag once the answers are
 * written or given up. keepUnsavedAnswers clears it again when the command that followed "&Don't
 * Save" replaced nothing.
 */
#include "puzzle/SavePrompt.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"
#include "puzzle/ProgressSaving.h"
#include "puzzle/SaveNames.h"
#include "texts/App.h"
#include "texts/Dialogs.h"

Puzzle::PromptAnswer Puzzle::savePrompt(PlayerView &view)
{
    if (Globals::gsavecrossword)
        return PromptAnswer::NothingToSave;
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Message;
    spec.modality = MessageSpec::Modality::Window;
    spec.parent = view.widget();
    spec.text = App::kSaveMsg3(QString());
    spec.informativeText = App::kSaveMsg4(QString());
    spec.buttons = {App::kSave1(QString()), App::kCancel(QString()), App::kSaveDont(QString())};
    // Each value is its button's index in spec.buttons, so the enum and the list must keep the
    // same order.
    enum Button { Save = 0, Cancel = 1, DontSave = 2 };
    spec.cancelButton = Cancel; // Escape and the close box keep the answers, as Cancel does

    switch (Dialogs::current().ask(spec)) {
    case Save: {
        // A false result from either save (dialog cancelled or write failed) leaves the flag
        // false, so the answers stay unsaved and the command stops.
        const bool written =
            promptSavesInPlace(Globals::currentfile) ? Globals::SavePQL() : Globals::SavePQL1();
        if (!written)
            return PromptAnswer::Cancelled;
        Globals::gsavecrossword = true;
        return PromptAnswer::Saved;
    }
    case DontSave:
        Globals::gsavecrossword = true;
        return PromptAnswer::Discarded;
    default:
        return PromptAnswer::Cancelled;
    }
}

void Puzzle::keepUnsavedAnswers(PromptAnswer answer, bool replaced)
{
    // Only Discarded set the flag without writing anything, so only it is undone; Saved wrote a
    // file and stays saved.
    if (answer == PromptAnswer::Discarded && !replaced)
        Globals::gsavecrossword = false;
}
