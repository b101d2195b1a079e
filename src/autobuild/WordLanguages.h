#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The dictionary languages of the "Dictionary Search Options" window and the word database file
// of each, looked up by name in the resource folder.
namespace AutoBuild {

struct WordLanguage
{
    const char16_t *rowText;  // the popup row's text
    const char16_t *code;     // stored in Globals::PrintLanguage
    const char16_t *fileName; // the word database, "" for none (Chinese: handled as English)
};

// The popup's eleven rows, in order; row 6 ("Chinese") has no database.
const std::array<WordLanguage, 11> &wordLanguages();

inline constexpr int kChineseRow = 6;

// The code a popup row stores: row 6 and rows outside the table give "Default" (English).
QString languageCodeOfRow(int row);

// The popup row of a stored code: the row whose code equals it ignoring case, else 0 (English).
int rowOfLanguageCode(const QString &code);

// The database file name for a code: compared upper-cased with FR, DE, ES, IT, NL, TR, PT, SV
// and PL; every other code, "Default" and "" included, gives "Dictionary_English_Crypto.sqlite".
QString databaseFileName(const QString &code);

// The full path of that file in the resource folder (whether it exists or not).
QString databasePath(const QString &code);

// The environment variable that overrides the database key; unset, the built-in default
// applies. The key has the form "aes256:" + passphrase; it is public (the databases are made
// from openly licensed data), so it protects nothing and is a setting only so that databases
// built with another key can be read.
inline constexpr char kDatabaseKeyVariable[] = "QLP_DICTIONARY_KEY";

// The key in force, "aes256:" + passphrase.
QString databaseKey();

// What the engine is keyed with: the key less a leading "aes256:" scheme, as UTF-8.
QByteArray databasePassphrase(const QString &key);

} // namespace AutoBuild

// The first name these were published under.
namespace Autobuild = AutoBuild;
