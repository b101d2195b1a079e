#pragma once

#include <QString>

namespace Solving {

// The environment variable that sets the master answer password, the one accepted for every
// puzzle. Unset: the program's default. Set but empty: no master password is accepted.
inline constexpr char kMasterPasswordVariable[] = "QLP_MASTER_PASSWORD";

// The master answer password in force. It is a secret: nothing shows or records it.
QString masterPassword();

// Whether `entry` opens the solution: it is not empty and equals, ignoring case, the puzzle's
// answer password or the master password. An empty password never matches.
bool answerPasswordAccepted(const QString &entry, const QString &puzzlePassword,
                            const QString &master);

} // namespace Solving
