#pragma once

#include "MakeWordDatabase.h"
#include "autobuild/WordLanguages.h"

#include <QList>
#include <QString>

#include <utility>

// A small word database made the way the shipped ones are: table MyDict(word, meaning),
// encrypted with the key in force. False when the engine refused a step.
inline bool writeTinyDatabase(const QString &path, const QList<std::pair<QString, QString>> &rows)
{
    QList<FixtureRow> fixture;
    for (const auto &[word, meaning] : rows)
        fixture.append({word, meaning});
    return makeWordDatabase(path, Autobuild::databasePassphrase(Autobuild::databaseKey()),
                            QStringLiteral("CREATE TABLE MyDict(word TEXT, meaning TEXT)"),
                            fixture);
}
