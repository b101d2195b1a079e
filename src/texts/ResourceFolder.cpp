/*
 * Decides where resources are read from: the test override when one is set, otherwise one of two
 * folders relative to the program's directory.
 */
#include "texts/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString Texts::resourceFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // Beside the program in a build folder; in share/ once installed.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(u"resources"_s);
    const QString installed = programDir.filePath(u"../share/quorlin-player/resources"_s);
    // The folder beside the program wins whenever it exists, or when neither exists. cleanPath
    // folds away the "..".
    return QDir(beside).exists() || !QDir(installed).exists() ? beside : QDir::cleanPath(installed);
}

void Texts::setResourceFolder(const QString &folder)
{
    folderOverride() = folder;
}
