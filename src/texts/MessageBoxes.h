#pragma once

#include <QString>

// The three shared boxes. Each waits until the user has closed it and hands its texts to the
// screen unchanged (line breaks kept).
namespace Globals {

// One "OK" button, modal within the main window (found, or created, when the box shows).
// A non-empty flag changes nothing: the box still offers only OK.
void MessageOk(const QString &message, const QString &explanation, const QString &flag);

// "OK", and "Cancel" when flag is not empty; modal over the whole program. The caller cannot
// tell which button closed it.
void MessageOkCancel(const QString &message, const QString &explanation, const QString &flag);

// The action button, the cancel button (only when flag is not empty) and the alternate button
// (always, even with an empty caption); modal over the whole program.
// Returns 1 for the action button, 2 for cancel, 3 for the alternate button, 0 otherwise.
qint64 MessageSelect(const QString &message, const QString &explanation, const QString &flag,
                     const QString &actionCaption, const QString &cancelCaption,
                     const QString &alternateCaption);

} // namespace Globals
