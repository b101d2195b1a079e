#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The two kinds of file the program handles: the authoring program's puzzle file and the
// player's own progress file. On Linux the types are registered by the installed
// shared-mime-info package (quorlin-player.xml); the descriptors here give the dialogs their
// filters and the launch and drop handlers their name tests.
namespace QLPFileTypes {

struct FileType
{
    QString name;       // display name, also the system's kind text for such files
    QString extensions; // each with its dot, separated by semicolons
    QString macType;    // four-character type code
    QString macCreator; // four-character creator code
    QString mimeType;   // the MIME type the installed package registers
    bool imported = false;
    QString conformsTo;
    QString identifier; // reverse-domain type identifier

    QStringList extensionList() const;
    // A file dialog filter: "Name (*.a *.b)".
    QString filter() const;
};

// Builds both descriptors; the program's early start-up runs it once.
void _Initialize();

// The puzzle file: "Crossword Quorlin File", *.qlwtext *.ql5 *.qlw *.ql6.
const FileType &Crosswords();
// The progress file: "Dodadadur Iziziv File", *.qlptext *.qlp.
const FileType &CrosswordPlayerFile();
// Every type, in declaration order: the puzzle type, then the progress type.
const QList<FileType> &pAllFileTypes();

// The Open dialog's filters: first (and selected) both kinds at once, progress files then
// puzzle files, so a folder of puzzles never looks empty; then each kind alone.
QStringList openDialogFilters();
// Progress is only ever saved under a *.qlptext name (names the readers take for progress).
QString saveDialogFilter();
QString saveSuffix();

// A file whose name ends in ".qlptext" (any case) is read with the player's words; every other
// name, ".qlp" included, is read like a puzzle file.
bool readsPlayerWords(const QString &fileName);

// The launch and drop handlers' first test: a name ending in ".qlptext" (any case), or a file
// the system describes as a progress file.
bool isLaunchProgressFile(const QString &fileName, const QString &kindText);
// Their second test: a name ending in ".qlwtext", ".ql6", ".ql5" or ".qlp" (any case); a
// ".qlw" file is not opened this way.
bool isLaunchPuzzleFile(const QString &fileName);
// Either test.
bool isLaunchable(const QString &fileName, const QString &kindText);

// The system's description of a file, as its MIME database gives it ("Dodadadur Iziziv File"
// for a progress file once the program's package is installed), judged by the name.
QString kindText(const QString &path);

} // namespace QLPFileTypes
