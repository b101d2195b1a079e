/*
 * Builds an encrypted SQLite fixture file for the word database tests. It removes any old file,
 * opens or creates the database and keys it with the passphrase. It then runs the schema, or
 * creates an unrelated Other table when the schema is empty, and inserts each row into the first
 * two columns that a probe query finds. Once a step fails, ok stays false and the later steps are
 * skipped, and the engine's message is logged.
 */
#include "MakeWordDatabase.h"

#include <QFile>
#include <QtDebug>

#include <sqlite3.h>

namespace {
// A nullopt value binds NULL. SQLITE_TRANSIENT makes SQLite copy the text, because utf8 is a local
// that is freed when this function returns.
bool bindText(sqlite3_stmt *statement, int index, const std::optional<QString> &value)
{
    if (!value)
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    const QByteArray utf8 = value->toUtf8();
    return sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}
} // namespace

bool makeWordDatabase(const QString &path, const QByteArray &passphrase, const QString &schema,
                      const QList<FixtureRow> &rows)
{
    // Removing the file first stops the open from reusing an older database with another key or
    // table.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_key(db, passphrase.constData(), int(passphrase.size())) == SQLITE_OK;
    if (ok && schema.isEmpty())
        ok = sqlite3_exec(db, "CREATE TABLE Other(x TEXT)", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && !schema.isEmpty()) {
        ok = sqlite3_exec(db, schema.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        // The table name is the last word before the first parenthesis: "CREATE TABLE Words(word
        // TEXT, clue TEXT)" gives "Words".
        const QByteArray table = schema.section(u'(', 0, 0).section(u' ', -1).toUtf8();
        // Rows fill the first two columns; any further ones stay NULL.
        QByteArray columns;
        sqlite3_stmt *probe = nullptr;
        // If the probe fails or finds fewer than two columns, columns stays empty, the insert
        // cannot prepare, and ok turns false.
        if (sqlite3_prepare_v2(db, (QByteArray("SELECT * FROM ") + table).constData(), -1, &probe,
                               nullptr) == SQLITE_OK &&
            sqlite3_column_count(probe) >= 2)
            columns =
                QByteArray(sqlite3_column_name(probe, 0)) + ", " + sqlite3_column_name(probe, 1);
        sqlite3_finalize(probe);
        const QByteArray insert =
            QByteArray("INSERT INTO ") + table + "(" + columns + ") VALUES (?, ?)";
        for (const FixtureRow &row : rows) {
            sqlite3_stmt *statement = nullptr;
            // Because ok is checked first, no statement is prepared after a failure; finalize is
            // still called on the null handle.
            ok = ok &&
                 sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr) == SQLITE_OK &&
                 bindText(statement, 1, row.first) && bindText(statement, 2, row.second) &&
                 sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_finalize(statement);
        }
    }
    if (!ok)
        qWarning() << "fixture database" << path << sqlite3_errmsg(db);
    sqlite3_close(db);
    return ok;
}
