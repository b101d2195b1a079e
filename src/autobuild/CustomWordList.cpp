#include "autobuild/CustomWordList.h"

#include "autobuild/ADictionary.h"
#include "texts/App.h"
#include "texts/Failures.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString AutoBuild::readWordListText(const QString &path, qint64 mostBytes)
{
    // Checked before the file is opened: opening a FIFO waits for a writer.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw WordListRefused(App::kWordListNotAFile());
    if (info.size() > mostBytes)
        throw WordListRefused(App::kWordListTooLarge());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NilObjectException(file.errorString());
    // The file may have grown since: never more than the cap and one byte is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(file.size(), mostBytes)));
    while (bytes.size() <= mostBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(1 << 20, mostBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > mostBytes)
        throw WordListRefused(App::kWordListTooLarge());
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) // a byte-order mark is no part of the first word
        text.remove(0, 1);
    return text;
}

QStringList AutoBuild::wordListLines(const QString &text, qsizetype mostLines)
{
    QStringList lines;
    const auto append = [&lines, mostLines](QString line) {
        if (lines.size() == mostLines)
            throw TooManyEntries(App::kWordListTooManyEntries());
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
