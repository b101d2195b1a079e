#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class WordDatabase;

// Loading a word database into the dictionary. The window's members are thin calls over these.
namespace AutoBuild {

// Opens the database file with the key in force (databaseKey()). Throws DatabaseError when the
// file cannot be opened; a wrong key shows only when rows are read.
std::shared_ptr<WordDatabase> openWordDatabase(const QString &path);

// Every row of table "MyDict" as one dictionary line, word + " : " + meaning, nothing trimmed or
// escaped, in the order the engine returns them. Throws DatabaseError (wrong key, no table, no
// column), and TooManyEntries at the first row past ADictionary::kMaxRows; nothing is kept
// from a failed read.
QStringList extractLines(const WordDatabase &database);

enum class LoadResult {
    Loaded,      // Globals::mDBSQLite, tempwc and myDictionary hold the new database's
    FileMissing, // "Dictionary Error" with the 'Default Dictionary.txt' explanation was shown
    ReadFailed,  // "Dictionary Error" naming the file and the reason, or that it holds more
                 // than ADictionary::kMaxRows rows, was shown
};

// The whole load for a language code (Globals::PrintLanguage): the file of databaseFileName()
// in the resource folder is opened, read and built into a new dictionary that replaces
// Globals::myDictionary; Globals::mDBSQLite and Globals::tempwc then hold the database and its
// lines. A missing or unreadable file, or one of too many rows, shows "Dictionary Error" and
// changes none of the three.
// Leaves the cursor to the caller (the window sets the arrow after every load).
LoadResult loadWordDatabase(const QString &languageCode);

} // namespace AutoBuild

// The first name these were published under.
namespace Autobuild = AutoBuild;
