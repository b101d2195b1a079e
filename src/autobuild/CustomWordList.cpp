#include "autobuild/CustomWordList.h"

#include "autobuild/ADictionary.h"
#include "texts/App.h"
#include "texts/Failures.h"

#include <QFile>

QString AutoBuild::readWordListText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NilObjectException(file.errorString());
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) // a byte-order mark is no part of the first word
        text.remove(0, 1);
    return text;
}

QStringList AutoBuild::wordListLines(const QString &text, qsizetype mostLines)
{
    QStringList lines;
    const auto append = [&lines, mostLines](QString line) {
        if (lines.size() == mostLines)
            throw TooManyEntries(App::kDictionaryTooLarge());
        lines.append(std::move(line));
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n')
            continue;
        append(text.mid(start, i - start));
        if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        append(text.mid(start));
    return lines;
}
