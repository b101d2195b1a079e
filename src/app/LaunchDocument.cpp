/*
 * Sorts a launch file into progress, puzzle or refused by the ending of its name, with the
 * system's kind text as a second test for progress files.
 */
#include "app/LaunchDocument.h"

#include <QFileInfo>
#include <QMimeDatabase>

using namespace Qt::StringLiterals;

LaunchDocument::Acceptance LaunchDocument::classify(const QString &fileName,
                                                    const std::function<QString()> &kindText)
{
    const QString name = QFileInfo(fileName).fileName();
    const QString tail8 = name.right(8).toUpper();
    if (tail8 == u".QLPTEXT"_s)
        return Acceptance::ByProgress;
    // The kind text is asked only here, after the progress ending has failed, and it is compared
    // without regard to case.
    if (kindText && kindText().compare(u"Dodadadur Iziziv File"_s, Qt::CaseInsensitive) == 0)
        return Acceptance::ByProgress;
    const QString tail4 = name.right(4).toUpper();
    if (tail8 == u".QLWTEXT"_s || tail4 == u".QL6"_s || tail4 == u".QL5"_s || tail4 == u".QLP"_s)
        return Acceptance::ByPuzzle;
    return Acceptance::Refused;
}

QString LaunchDocument::kindTextOf(const QString &path)
{
    return QMimeDatabase().mimeTypeForFile(path).comment();
}
