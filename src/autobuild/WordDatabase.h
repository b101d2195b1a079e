#pragma once

#include "texts/Failures.h"

#include <QByteArray>
#include <QString>

#include <functional>

struct sqlite3;

// A word database could not be opened or read: a wrong key, no table "MyDict", no column
// "word" or "meaning", a damaged file. The message names the file and the engine's reason.
class DatabaseError : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
};

// One encrypted word database, open read-only for as long as the object lives. The engine is
// given the passphrase through its key call, never through SQL text, so any character in the
// passphrase is safe.
class WordDatabase
{
public:
    // Opens `path` read-only and keys it with `passphrase` (the bare passphrase, no "aes256:").
    // The engine checks the key only at the first read, so a wrong key surfaces in forEachRow.
    // Throws DatabaseError when the file cannot be opened at all (missing, not a file).
    WordDatabase(const QString &path, const QByteArray &passphrase);
    ~WordDatabase();
    WordDatabase(const WordDatabase &) = delete;
    WordDatabase &operator=(const WordDatabase &) = delete;

    const QString &path() const noexcept { return m_path; }

    // Runs "SELECT * FROM MyDict" and hands each row's "word" and "meaning", read by column
    // name as UTF-8 text (NULL reads as ""), to `row` in the order the engine returns them.
    // Throws DatabaseError on a wrong key, a missing table or column, or a failed step; rows
    // handed over before the failure stay handed over.
    void
    forEachRow(const std::function<void(const QString &word, const QString &meaning)> &row) const;

private:
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    sqlite3 *m_db = nullptr;
};
