/*
 * Builds the three shared message boxes as MessageSpecs and runs them through Dialogs::current().
 * messageSpec fills in the parts every box shares. Each function then adds its buttons and, where
 * needed, changes modality and parent. MessageSelect turns the button index that ask() returns
 * back into a fixed answer code.
 */
#include "texts/MessageBoxes.h"

#include "texts/App.h"
#include "texts/Dialogs.h"

namespace {
MessageSpec messageSpec(const QString &message, const QString &explanation)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Message;
    spec.modality = MessageSpec::Modality::Application;
    spec.text = message;
    spec.informativeText = explanation;
    return spec;
}
} // namespace

void Globals::MessageOk(const QString &message, const QString &explanation, const QString &flag)
{
    Q_UNUSED(flag)
    MessageSpec spec = messageSpec(message, explanation);
    spec.buttons = {App::kManualOK(QString())};
    spec.modality = MessageSpec::Modality::Window;
    // With no accessor set, the parent stays nullptr.
    spec.parent = App::mainWindowAccessor ? App::mainWindowAccessor() : nullptr;
    Dialogs::current().ask(spec);
}

void Globals::MessageOkCancel(const QString &message, const QString &explanation,
                              const QString &flag)
{
    MessageSpec spec = messageSpec(message, explanation);
    spec.buttons = {App::kManualOK(QString())};
    if (!flag.isEmpty()) {
        spec.buttons.append(App::kCancel(QString()));
        spec.cancelButton = 1;
    }
    Dialogs::current().ask(spec);
}

qint64 Globals::MessageSelect(const QString &message, const QString &explanation,
                              const QString &flag, const QString &actionCaption,
                              const QString &cancelCaption, const QString &alternateCaption)
{
    // answers runs parallel to spec.buttons: answers[i] is the code for button i.
    enum Answer : qint64 { None = 0, Action = 1, Cancel = 2, Alternate = 3 };
    MessageSpec spec = messageSpec(message, explanation);
    QList<Answer> answers;
    spec.buttons.append(actionCaption);
    answers.append(Action);
    if (!flag.isEmpty()) {
        // The index is taken before the append, so it is the cancel caption's position. With an
        // action button before it, that is 1.
        spec.cancelButton = int(spec.buttons.size());
        spec.buttons.append(cancelCaption);
        answers.append(Cancel);
    }
    // Without a cancel button of its own, a box whose alternate button reads "Cancel" (the peek
    // confirmations) takes that one for Escape and the close box.
    if (spec.cancelButton < 0 && alternateCaption == App::kCancel(QString()))
        spec.cancelButton = int(spec.buttons.size());
    spec.buttons.append(alternateCaption);
    answers.append(Alternate);

    const int chosen = Dialogs::current().ask(spec);
    // Example: with an empty flag the buttons are [action, alternate], so a returned 1 gives
    // answers[1], Alternate (3). A returned -1 gives None (0).
    return chosen >= 0 && chosen < answers.size() ? answers[chosen] : None;
}
