/*
 * Derives the name the save dialogs suggest and decides whether a save writes over the current
 * file. suggestedSaveName removes the current name's extension according to the routine,
 * upper-cases what remains, title-cases it with titleCase and appends .qlptext. An empty or
 * unsuitable name gives Untitled.qlptext instead. Endings are compared with case ignored, except
 * in promptSavesInPlace, which compares upper-cased text.
 */
#include "puzzle/SaveNames.h"

#include "puzzle/QLPFileTypes.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString kUntitled = u"Untitled.qlptext"_s;

bool endsWith(const QString &name, QStringView ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive);
}

// The part of an authoring name before its extension, for Save.
QString withoutExtension(const QString &name)
{
    // ".qlwtext" is tested before the four-character endings. Otherwise only the text after the
    // last dot goes: "a.b.txt" gives "a.b", and a name with no dot is kept whole.
    if (endsWith(name, u".qlwtext"))
        return name.chopped(8);
    for (QStringView ending : {u".qlw", u".ql5", u".ql6"}) {
        if (endsWith(name, ending))
            return name.chopped(4);
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// A suggestion from a base name; an empty base gives the default name.
QString suggestion(const QString &base, bool titleCaseWhole)
{
    if (base.isEmpty())
        return kUntitled;
    const QString upper = base.toUpper();
    // The two forms differ only when the base ends in whitespace. Then the whole form capitalizes
    // the extension: "ab " gives "Ab .Qlptext" rather than "Ab .qlptext".
    if (titleCaseWhole)
        return Puzzle::titleCase(upper + u".qlptext"_s);
    return Puzzle::titleCase(upper) + u".qlptext"_s;
}

} // namespace

// Whitespace starts a new word; the first character of each word is upper-cased and the rest
// lower-cased, so "hELLO wORLD" gives "Hello World".
QString Puzzle::titleCase(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A letter outside the basic plane takes two code units; case it as one.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString letter = text.mid(i, length);
        i += length - 1;
        // Only the first code unit is tested, so a surrogate pair always counts as a non-space.
        if (letter.at(0).isSpace()) {
            result += letter;
            wordStart = true;
            continue;
        }
        result += wordStart ? letter.toUpper() : letter.toLower();
        wordStart = false;
    }
    return result;
}

bool Puzzle::isAuthoringName(const QString &fileName, SaveRoutine routine)
{
    // ".qlw" counts as an authoring name only for Save.
    if (routine == SaveRoutine::Save && endsWith(fileName, u".qlw"))
        return true;
    return endsWith(fileName, u".qlwtext") || endsWith(fileName, u".ql5") ||
           endsWith(fileName, u".ql6");
}

QString Puzzle::suggestedSaveName(const QString &currentFile, SaveRoutine routine)
{
    const QString name = QFileInfo(currentFile).fileName();
    if (name.isEmpty())
        return kUntitled;
    // Save strips any extension. The other routines take only authoring names and cut them at the
    // first dot: "my.grid.ql5" gives the base "my".
    if (routine == SaveRoutine::Save)
        return suggestion(withoutExtension(name), false);
    if (!isAuthoringName(name, routine))
        return kUntitled;
    return suggestion(name.section(u'.', 0, 0), routine == SaveRoutine::SaveAs);
}

bool Puzzle::savesInPlace(const QString &currentFile, const QString &saveTarget)
{
    // Saves in place only when the current file is read as a progress file and a save target is
    // known.
    return QLPFileTypes::readsPlayerWords(currentFile) && !saveTarget.isEmpty();
}

bool Puzzle::promptSavesInPlace(const QString &currentFile)
{
    // Compares the last eight characters upper-cased, so "x.QlpText" matches too.
    return currentFile.right(8).toUpper() == u".QLPTEXT"_s;
}

QString Puzzle::progressFileName(const QString &chosen)
{
    // Appends the suffix unless the name already ends in .qlptext: "game" gives "game.qlptext",
    // and an empty name stays empty.
    if (chosen.isEmpty() || QLPFileTypes::readsPlayerWords(chosen))
        return chosen;
    return chosen + u".qlptext"_s;
}
