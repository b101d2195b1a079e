#pragma once

#include "autobuild/WordLanguages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <sqlite3.h>

#include <utility>

// Writes a small word database the way the shipped ones are made: table MyDict(word, meaning),
// encrypted with the key in force. False when the engine refused a step.
inline bool writeTinyDatabase(const QString &path, const QList<std::pair<QString, QString>> &rows)
{
    QDir().remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const QByteArray passphrase = Autobuild::databasePassphrase(Autobuild::databaseKey());
    bool ok = sqlite3_key(db, passphrase.constData(), int(passphrase.size())) == SQLITE_OK &&
              sqlite3_exec(db, "CREATE TABLE MyDict(word TEXT, meaning TEXT)", nullptr, nullptr,
                           nullptr) == SQLITE_OK;
    sqlite3_stmt *insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO MyDict VALUES (?, ?)", -1, &insert, nullptr) ==
                   SQLITE_OK;
    for (const auto &[word, meaning] : rows) {
        if (!ok)
            break;
        const QByteArray w = word.toUtf8();
        const QByteArray m = meaning.toUtf8();
        sqlite3_bind_text(insert, 1, w.constData(), int(w.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, m.constData(), int(m.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}
