#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// Writes a small encrypted word database for a test: `schema` creates the table, each row is
// inserted into it as (first, second) values in column order, NULL where std::nullopt.
// Empty schema: no table at all. Returns false (with a warning) when the engine refused.
struct FixtureRow
{
    std::optional<QString> first;
    std::optional<QString> second;
};
Q_DECLARE_METATYPE(FixtureRow)

bool makeWordDatabase(const QString &path, const QByteArray &passphrase, const QString &schema,
                      const QList<FixtureRow> &rows);
