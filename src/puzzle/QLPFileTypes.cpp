/*
 * Builds the two file-type descriptors once, in a function-local static, and derives the dialog
 * filters and the name tests from them. Crosswords and CrosswordPlayerFile take entries 0 and 1 of
 * that list, so buildTypes must keep the puzzle type first. Every name test compares endings with
 * case ignored. readsPlayerWords decides how a file is parsed, while the launch tests decide which
 * files are opened at all.
 */
#include "puzzle/QLPFileTypes.h"

#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace {

// macType and imported keep their defaults for both types.
QList<QLPFileTypes::FileType> buildTypes()
{
    QLPFileTypes::FileType puzzle;
    puzzle.name = u"Crossword Quorlin File"_s;
    puzzle.extensions = u".qlwtext;.ql5;.qlw;.ql6"_s;
    puzzle.macCreator = u"QLCR"_s;
    puzzle.mimeType = u"application/x-quorlin-puzzle"_s;
    puzzle.conformsTo = u"public.text"_s;
    puzzle.identifier = u"org.quorlinplayer.puzzle"_s;

    QLPFileTypes::FileType progress;
    progress.name = u"Dodadadur Iziziv File"_s;
    progress.extensions = u".qlptext;.qlp"_s;
    progress.macCreator = u"QLPR"_s;
    progress.mimeType = u"application/x-quorlin-progress"_s;
    progress.conformsTo = u"public.text"_s;
    progress.identifier = u"org.quorlinplayer.progress"_s;
    return {puzzle, progress};
}

// Returns true on the first ending that matches, with case ignored; an empty list gives false.
bool endsWithAny(const QString &fileName, std::initializer_list<QStringView> endings)
{
    for (QStringView ending : endings) {
        if (fileName.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QStringList QLPFileTypes::FileType::extensionList() const
{
    // Empty pieces, as from a trailing or doubled semicolon, are dropped: ".qlptext;.qlp;" gives
    // ".qlptext" and ".qlp".
    return extensions.split(u';', Qt::SkipEmptyParts);
}

QString QLPFileTypes::FileType::filter() const
{
    // For the progress type this gives "Dodadadur Iziziv File (*.qlptext *.qlp)".
    QStringList patterns;
    for (const QString &extension : extensionList())
        patterns.append(u'*' + extension);
    return u"%1 (%2)"_s.arg(name, patterns.join(u' '));
}

void QLPFileTypes::_Initialize()
{
    pAllFileTypes();
}

const QList<QLPFileTypes::FileType> &QLPFileTypes::pAllFileTypes()
{
    // Built on the first call and shared by every later one; the language initializes a
    // function-local static only once, even across threads.
    static const QList<FileType> types = buildTypes();
    return types;
}

const QLPFileTypes::FileType &QLPFileTypes::Crosswords()
{
    return pAllFileTypes().at(0);
}

const QLPFileTypes::FileType &QLPFileTypes::CrosswordPlayerFile()
{
    return pAllFileTypes().at(1);
}

QStringList QLPFileTypes::openDialogFilters()
{
    const FileType &progress = CrosswordPlayerFile();
    const FileType &puzzle = Crosswords();
    // A temporary descriptor naming both kinds, with the progress extensions first: its pattern
    // list runs "*.qlptext *.qlp *.qlwtext *.ql5 *.qlw *.ql6".
    FileType both;
    both.name = progress.name + u", "_s + puzzle.name;
    both.extensions = progress.extensions + u';' + puzzle.extensions;
    return {both.filter(), progress.filter(), puzzle.filter()};
}

QString QLPFileTypes::saveDialogFilter()
{
    // saveSuffix carries no dot, so the dot is written here, giving "Dodadadur Iziziv File
    // (*.qlptext)".
    return u"%1 (*.%2)"_s.arg(CrosswordPlayerFile().name, saveSuffix());
}

QString QLPFileTypes::saveSuffix()
{
    return u"qlptext"_s;
}

bool QLPFileTypes::readsPlayerWords(const QString &fileName)
{
    return fileName.endsWith(u".qlptext", Qt::CaseInsensitive);
}

bool QLPFileTypes::isLaunchProgressFile(const QString &fileName, const QString &kindText)
{
    // The kind text must equal the progress type's display name exactly, case included.
    return readsPlayerWords(fileName) || kindText == u"Dodadadur Iziziv File";
}

bool QLPFileTypes::isLaunchPuzzleFile(const QString &fileName)
{
    // A ".qlp" name passes this test, although ".qlp" is not among the puzzle type's extensions.
    return endsWithAny(fileName, {u".qlwtext", u".ql6", u".ql5", u".qlp"});
}

bool QLPFileTypes::isLaunchable(const QString &fileName, const QString &kindText)
{
    return isLaunchProgressFile(fileName, kindText) || isLaunchPuzzleFile(fileName);
}

QString QLPFileTypes::kindText(const QString &path)
{
    // MatchExtension judges by the name alone, so the file is never opened; an unknown extension
    // gives an invalid type and an empty string.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isValid() ? type.comment() : QString();
}
