#include "autobuild/WordDatabaseLoad.h"

#include "autobuild/ADictionary.h"
#include "autobuild/WordDatabase.h"
#include "autobuild/WordLanguages.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::shared_ptr<WordDatabase> Autobuild::openWordDatabase(const QString &path)
{
    return std::make_shared<WordDatabase>(path, databasePassphrase(databaseKey()));
}

QStringList Autobuild::extractLines(const WordDatabase &database)
{
    QStringList lines;
    database.forEachRow([&](const QString &word, const QString &meaning) {
        lines.append(word + u" : "_s + meaning);
    });
    return lines;
}

Autobuild::LoadResult Autobuild::loadWordDatabase(const QString &languageCode)
{
    const QString path = databasePath(languageCode);
    if (!QFileInfo(path).isFile()) {
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
        return LoadResult::FileMissing;
    }
    std::shared_ptr<WordDatabase> database;
    QStringList lines;
    try {
        database = openWordDatabase(path);
        lines = extractLines(*database);
    } catch (const DatabaseError &failure) {
        Globals::MessageOk(App::kDictionaryError(), failure.message(), QString());
        return LoadResult::ReadFailed;
    }
    Globals::mDBSQLite = database;
    Globals::tempwc = lines;
    Globals::myDictionary = std::make_shared<ADictionary>(path);
    return LoadResult::Loaded;
}
