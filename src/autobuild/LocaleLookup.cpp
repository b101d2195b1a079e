/*
 * Gets the locale identifier, from a test's installed function when one is set and from the system
 * otherwise. It reduces the identifier to the language code the program looks up, and shows a
 * message box for each identifier it returns whole.
 */
#include "autobuild/LocaleLookup.h"

#include "texts/MessageBoxes.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString AutoBuild::currentLocaleIdentifier()
{
    // An empty std::function tests false, so clearing it brings back the system's name.
    if (localeIdentifier)
        return localeIdentifier();
    return QLocale::system().name();
}

QString Globals::FindLocale()
{
    QString identifier = AutoBuild::currentLocaleIdentifier();
    const qsizetype at = identifier.indexOf(u'@');
    // The modifier goes first: "sr_RS@latin" becomes "sr_RS" before the checks below.
    if (at >= 0)
        identifier.truncate(at);

    // These texts are the function's own, not the catalogue's.
    if (identifier.startsWith(u"zh"_s) || identifier.startsWith(u"pt_BR"_s)) {
        Globals::MessageOk(u"Current Languages and Dictionaries Avaliable are"_s,
                           u"English, German, Italian and French"_s, QString());
        return identifier;
    }
    const qsizetype underscore = identifier.indexOf(u'_');
    // "en_US" gives "en", and "pt_PT" gives "pt". Only "pt_BR" was kept whole above.
    if (underscore >= 0)
        return identifier.left(underscore);
    if (identifier.size() == 2) {
        Globals::MessageOk(u"Unknown Language"_s, identifier, QString());
        return identifier;
    }
    Globals::MessageOk(u"I don't know what country you are in??"_s,
                       u"Please select a different language."_s, QString());
    return identifier;
}
