#pragma once

#include <QString>

// Where the program's pages and its bug-report mailbox live.
namespace WebAddresses {
inline const QString kWebSite = QStringLiteral("https://www.quorlinplayer.org");
inline const QString kHomePage = kWebSite + QStringLiteral("/");
inline const QString kBugMailbox = QStringLiteral("bugs@quorlinplayer.org");
} // namespace WebAddresses
