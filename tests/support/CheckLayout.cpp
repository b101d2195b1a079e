// checklayout FILE: reads a saved puzzle and checks its layout; prints each problem found.
// Exit status: 0 a sound layout, 1 problems found, 2 the file could not be read.

#include "puzzle/Globals.h"
#include "puzzle/PuzzleFileReader.h"
#include "support/LayoutChecker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

// Command-line layout check of one saved puzzle. Problems go to stderr and the summary to stdout,
// and the exit status follows the file's header comment.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    // Exactly one argument besides the program name is accepted.
    if (args.size() != 2) {
        err << "usage: checklayout PUZZLE-FILE\n";
        return 2;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << args[1] << ": " << file.errorString() << '\n';
        return 2;
    }
    // Globals are reset because the reader is handed Globals::puzzle.
    Globals::initialise();
    const QByteArray bytes = file.readAll();
    const Puzzle::ReadResult read = Puzzle::readPuzzleFile(bytes, false, Globals::puzzle, {});
    if (read.status != Puzzle::ReadStatus::Loaded) {
        err << args[1] << ": not a puzzle file that can be read\n";
        return 2;
    }
    // LayoutChecker::problems takes no puzzle, so the loaded puzzle is stored in Globals first.
    Globals::puzzle = read.puzzle;
    const QStringList problems = LayoutChecker::problems(LayoutChecker::Source::File);
    for (const QString &problem : problems)
        err << args[1] << ": " << problem << '\n';
    // The counts come from Globals and are printed only when no problem was found.
    if (problems.isEmpty())
        QTextStream(stdout) << args[1] << ": " << Globals::totalwords << " words placed, "
                            << Globals::ucnt << " unplaced, layout sound\n";
    return problems.isEmpty() ? 0 : 1;
}
