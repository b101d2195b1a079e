// dictjob FILE: adds a word to a small dictionary and saves it to FILE, then writes the outcome
// to stdout: "written", or "refused", a tab and the reason; then a tab and whether the
// dictionary still counts as changed. TestDictionaryEditing runs it in a process whose file
// size it limits.
#include "autobuild/ADictionary.h"
#include "puzzle/Globals.h"
#include "texts/Failures.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 2;
    Globals::tempwc = {u"APPLE : a fruit"_s, u"PEAR : another fruit"_s};
    ADictionary dictionary(u"test"_s);
    if (!dictionary.AddToDictionary(u"kiwi"_s, u"green inside"_s))
        return 3;
    QTextStream out(stdout);
    try {
        dictionary.SaveCustomDictionary(args[1]);
        out << "written";
    } catch (const RuntimeException &failure) {
        out << "refused\t" << failure.message();
    }
    out << '\t' << (dictionary.DictionaryChanged ? "changed" : "unchanged") << '\n';
    return 0;
}
