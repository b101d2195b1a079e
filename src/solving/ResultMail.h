#pragma once

#include <QString>
#include <QUrl>

namespace Solving {

struct Score;

// Where the result e-mail goes: one fixed address, the same for every mail.
inline const QString kResultsMailbox = QStringLiteral("results@quorlinplayer.org");

// What the result e-mail says.
struct ResultMail
{
    QString subject;
    QString body; // lines each ended by a carriage return, the last one too
};

// The result e-mail of a marked puzzle for the player `name` (already title-cased), every value
// as the marking kept it. The Time line is left out when the time text was empty.
ResultMail resultMail(const Score &score, const QString &name);

// The link as it reads: "mailto:", the address, "?subject=", the subject, "&body=", the body,
// with nothing encoded.
QString resultMailText(const ResultMail &mail);

// The same link with the subject and body percent-encoded, so that a "&", "=", "#" or "%" in a
// name or file name stays inside its field instead of adding fields or cutting the body short.
QUrl resultMailUrl(const ResultMail &mail);

} // namespace Solving
