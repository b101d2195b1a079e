/*
 * Decides whether a typed answer password opens the solution. The entry is compared, upper-cased,
 * with the puzzle's password and with a master password that the environment can replace.
 */
#include "solving/AnswerPassword.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

QString Solving::masterPassword()
{
    // A variable that is set but empty returns "", which never matches because an empty entry is
    // rejected first.
    if (qEnvironmentVariableIsSet(kMasterPasswordVariable))
        return qEnvironmentVariable(kMasterPasswordVariable);
    return u"ZOLT"_s;
}

bool Solving::answerPasswordAccepted(const QString &entry, const QString &puzzlePassword,
                                     const QString &master)
{
    const QString typed = entry.toUpper();
    if (typed.isEmpty())
        return false;
    return typed == puzzlePassword.toUpper() || typed == master.toUpper();
}
