/*
 * Maps the dictionary popup's rows to language codes and word database files, and gives the path
 * and passphrase used to open a database. One static table feeds the row and code lookups and the
 * file-name choice. databasePath joins a file name to the resource folder. databaseKey takes the
 * key from the environment, else the built-in default, and databasePassphrase strips the scheme
 * from it.
 */
#include "autobuild/WordLanguages.h"

#include "autobuild/DatabaseKeyDefault.h"
#include "texts/ResourceFolder.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
// Matched case-sensitively and only at the very start of the key.
constexpr QStringView kScheme = u"aes256:";
} // namespace

const std::array<AutoBuild::WordLanguage, 11> &AutoBuild::wordLanguages()
{
    // Built once, on the first call. Rows 0 and 6 share the code "Default", and row 6 has an empty
    // file name.
    static const std::array<WordLanguage, 11> table{{
        {u"English", u"Default", u"Dictionary_English_Crypto.sqlite"},
        {u"French", u"fr", u"Dictionary_French_Crypto.sqlite"},
        {u"Italian", u"it", u"Dictionary_Italian_Crypto.sqlite"},
        {u"German", u"de", u"Dictionary_German_Crypto.sqlite"},
        {u"Spanish", u"es", u"Dictionary_Spanish_Crypto.sqlite"},
        {u"Dutch", u"nl", u"Dictionary_Dutch_Crypto.sqlite"},
        {u"Chinese", u"Default", u""},
        {u"Turkish", u"tr", u"Dictionary_Turkish_Crypto.sqlite"},
        {u"Portuguese", u"pt", u"Dictionary_Portuguese_Crypto.sqlite"},
        {u"Swedish", u"sv", u"Dictionary_Swedish_Crypto.sqlite"},
        {u"Polish", u"pl", u"Dictionary_Polish_Crypto.sqlite"},
    }};
    return table;
}

QString AutoBuild::languageCodeOfRow(int row)
{
    // For example, row -1 or row 11 gives "Default", the English code.
    if (row < 0 || row >= int(wordLanguages().size()))
        return u"Default"_s;
    return QString::fromUtf16(wordLanguages()[std::size_t(row)].code);
}

int AutoBuild::rowOfLanguageCode(const QString &code)
{
    for (int row = 0; row < int(wordLanguages().size()); ++row) {
        // Row 0 matches "Default" before row 6 is reached, so a stored "Default" always maps back
        // to English.
        if (row != kChineseRow && code.compare(QStringView(wordLanguages()[std::size_t(row)].code),
                                               Qt::CaseInsensitive) == 0)
            return row;
    }
    // An unknown code, for example "xx", falls back to row 0.
    return 0;
}

QString AutoBuild::databaseFileName(const QString &code)
{
    // The order of the comparisons is fixed; the first equal code wins.
    static const QStringList order = {u"FR"_s, u"DE"_s, u"ES"_s, u"IT"_s, u"NL"_s,
                                      u"TR"_s, u"PT"_s, u"SV"_s, u"PL"_s};
    // For example, "fr" becomes "FR", equals the first candidate, and the table lookup of "fr"
    // then gives "Dictionary_French_Crypto.sqlite".
    const QString upper = code.toUpper();
    for (const QString &candidate : order) {
        if (upper != candidate)
            continue;
        for (const WordLanguage &language : wordLanguages()) {
            if (QStringView(language.code).compare(candidate, Qt::CaseInsensitive) == 0)
                return QString::fromUtf16(language.fileName);
        }
    }
    // Reached for "Default", "" and any code not in the list, and gives the file of row 0.
    return QString::fromUtf16(wordLanguages()[0].fileName);
}

QString AutoBuild::databasePath(const QString &code)
{
    return QDir(Texts::resourceFolder()).filePath(databaseFileName(code));
}

QString AutoBuild::databaseKey()
{
    if (qEnvironmentVariableIsSet(kDatabaseKeyVariable))
        return qEnvironmentVariable(kDatabaseKeyVariable);
    return QString::fromUtf8(kDefaultDatabaseKey);
}

QByteArray AutoBuild::databasePassphrase(const QString &key)
{
    const QStringView view(key);
    // For example, "aes256:abc" gives the bytes "abc"; a key without the scheme is passed whole.
    return (view.startsWith(kScheme) ? view.mid(kScheme.size()) : view).toUtf8();
}
