/*
 * Reads word and meaning pairs from the table MyDict of a keyed SQLite database opened read-only.
 * The constructor opens and keys the connection and throws DatabaseError on failure. forEachRow
 * runs one query and passes each row to a callback. The destructor closes the connection. Errors
 * name the file and include SQLite's own message.
 */
#include "autobuild/WordDatabase.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct StatementCloser
{
    // Finalizing happens whenever the unique_ptr goes out of scope, including when fail or the
    // callback throws.
    void operator()(sqlite3_stmt *statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// SQLite matches column names without regard to ASCII case; so do we.
int columnIndex(sqlite3_stmt *statement, const char *name)
{
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const char *column = sqlite3_column_name(statement, i);
        // sqlite3_column_name can return null when memory runs out, so a null name never matches.
        if (column != nullptr && sqlite3_stricmp(column, name) == 0)
            return i;
    }
    return -1;
}

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (text == nullptr)
        return QString();
    // The byte count is read after sqlite3_column_text, so it counts UTF-8 bytes. A NULL field
    // gives an empty string.
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

WordDatabase::WordDatabase(const QString &path, const QByteArray &passphrase)
    : m_path(path)
{
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    if (opened != SQLITE_OK) {
        const QString reason = m_db != nullptr ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                               : QString::fromUtf8(sqlite3_errstr(opened));
        // sqlite3_open_v2 can return a handle even when it fails. The message is read from it
        // first, then it is closed; closing a null handle does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(u"The word database %1 could not be opened (%2)."_s.arg(
            QFileInfo(path).fileName(), reason));
    }
    // The key is set right after opening, before any statement reads the file.
    if (sqlite3_key(m_db, passphrase.constData(), int(passphrase.size())) != SQLITE_OK)
        fail(u"could not be keyed"_s);
}

WordDatabase::~WordDatabase()
{
    sqlite3_close(m_db);
}

void WordDatabase::fail(const QString &what) const
{
    throw DatabaseError(u"The word database %1 %2 (%3)."_s.arg(
        QFileInfo(m_path).fileName(), what, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

void WordDatabase::forEachRow(
    const std::function<void(const QString &word, const QString &meaning)> &row) const
{
    sqlite3_stmt *raw = nullptr;
    // A length of -1 reads the SQL up to its terminating nul.
    if (sqlite3_prepare_v2(m_db, "SELECT * FROM MyDict", -1, &raw, nullptr) != SQLITE_OK)
        fail(u"could not be read"_s);
    const Statement statement(raw);
    const int word = columnIndex(raw, "word");
    const int meaning = columnIndex(raw, "meaning");
    if (word < 0 || meaning < 0) {
        // When both columns are missing, the message names "word".
        throw DatabaseError(u"The word database %1 has no column \"%2\" in its table MyDict."_s.arg(
            QFileInfo(m_path).fileName(), word < 0 ? u"word"_s : u"meaning"_s));
    }
    int step = SQLITE_ROW;
    // step keeps the last result, so any ending other than SQLITE_DONE is reported below.
    while ((step = sqlite3_step(raw)) == SQLITE_ROW)
        row(columnText(raw, word), columnText(raw, meaning));
    if (step != SQLITE_DONE)
        fail(u"could not be read to its end"_s);
}
