#pragma once

#include "puzzle/PuzzleData.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

// Shared by the file tests: fixtures, files built line by line, and model comparison.
namespace PuzzleFiles {

inline QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QLP_FIXTURES "/puzzle/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A file of the given lines, each ended by CR LF.
inline QByteArray lines(const QStringList &values)
{
    QByteArray bytes;
    for (const QString &value : values)
        bytes += value.toUtf8() + "\r\n";
    return bytes;
}

// The names of the fields in which two models differ.
inline QStringList differences(const Puzzle::PuzzleData &a, const Puzzle::PuzzleData &b)
{
    QStringList names;
    const auto check = [&names](bool same, const char *name) {
        if (!same)
            names.append(QString::fromLatin1(name));
    };
#define QLP_CHECK(field) check(a.field == b.field, #field)
    QLP_CHECK(xzone);
    QLP_CHECK(yzone);
    QLP_CHECK(letter);
    QLP_CHECK(pletter);
    QLP_CHECK(grid);
    QLP_CHECK(applyshape);
    QLP_CHECK(totalwords);
    QLP_CHECK(list);
    QLP_CHECK(listd);
    QLP_CHECK(listx);
    QLP_CHECK(listy);
    QLP_CHECK(clist);
    QLP_CHECK(wcnt);
    QLP_CHECK(words);
    QLP_CHECK(clues);
    QLP_CHECK(ucnt);
    QLP_CHECK(ulist);
    QLP_CHECK(author);
    QLP_CHECK(Puzzletitle);
    QLP_CHECK(instructions);
    QLP_CHECK(Playerpassword);
    QLP_CHECK(worksheet);
    QLP_CHECK(direction);
    QLP_CHECK(Clipart);
    QLP_CHECK(newbmp);
    QLP_CHECK(stretch);
    QLP_CHECK(gposition);
#undef QLP_CHECK
    return names;
}

} // namespace PuzzleFiles
