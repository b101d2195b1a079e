/*
 * Loads a language's word database into the shared dictionary state. loadWordDatabase resolves the
 * file, checks that it exists, opens it with the passphrase of the key in force, and turns every
 * row into a "word : meaning" line. Only when opening and reading both succeed are
 * Globals::mDBSQLite, tempwc and myDictionary replaced, together; any failure shows "Dictionary
 * Error" and returns early.
 */
#include "autobuild/WordDatabaseLoad.h"

#include "autobuild/ADictionary.h"
#include "autobuild/WordDatabase.h"
#include "autobuild/WordLanguages.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

#include <QFileInfo>

std::shared_ptr<WordDatabase> AutoBuild::openWordDatabase(const QString &path)
{
    // The engine gets the key less its "aes256:" scheme; a wrong key is not noticed here, only at
    // the first read in extractLines.
    return std::make_shared<WordDatabase>(path, databasePassphrase(databaseKey()));
}

QStringList AutoBuild::extractLines(const WordDatabase &database)
{
    QStringList lines;
    // A throw inside the lambda leaves forEachRow, so reading stops at once and the partly filled
    // list is dropped with this frame.
    database.forEachRow([&lines](const QString &word, const QString &meaning) {
        // Stops a table or view of endless rows at the first row past the cap.
        if (lines.size() == ADictionary::kMaxRows)
            throw TooManyEntries(App::kDictionaryTooLarge());
        // For example, word "cat" and meaning "a pet" give "cat : a pet".
        lines.append(word + QStringLiteral(" : ") + meaning);
    });
    return lines;
}

AutoBuild::LoadResult AutoBuild::loadWordDatabase(const QString &languageCode)
{
    const QString path = databasePath(languageCode);
    // A missing path or a folder is caught before the engine is involved, so the box shows the
    // missing-file explanation rather than an engine reason.
    if (!QFileInfo(path).isFile()) {
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
        return LoadResult::FileMissing;
    }
    // The results are held in locals so that the globals are assigned only after both steps have
    // succeeded.
    std::shared_ptr<WordDatabase> database;
    QStringList lines;
    try {
        database = openWordDatabase(path);
        lines = extractLines(*database);
    } catch (const DatabaseError &failure) {
        // The dictionary in use stays: a half-read database would replace it with a part.
        Globals::MessageOk(App::kDictionaryError(), failure.message(), QString());
        return LoadResult::ReadFailed;
    } catch (const TooManyEntries &failure) {
        Globals::MessageOk(App::kDictionaryError(), failure.message(), QString());
        return LoadResult::ReadFailed;
    }
    Globals::mDBSQLite = std::move(database);
    Globals::tempwc = std::move(lines);
    Globals::myDictionary = std::make_shared<ADictionary>(path);
    return LoadResult::Loaded;
}
