// printjob crossword|score FILE: prints one of the long printouts to the PDF file FILE as the
// print dialog's "Print to File" does, then writes each box it showed to stdout, one a line:
// its text, a tab, its explanation. TestPrintToFile runs it in a process whose file size it
// limits.
#include "LongPrintouts.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 || (args[1] != u"crossword"_s && args[1] != u"score"_s))
        return 2;
    FakeDialogs dialogs;
    dialogs.answerPrint(args[2]);
    printLongPrintout(args[1]);
    QTextStream out(stdout);
    for (const MessageSpec &box : dialogs.shown())
        out << box.text << '\t' << box.informativeText << '\n';
    return 0;
}
