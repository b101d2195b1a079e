#include "autobuild/CustomWordList.h"

#include "autobuild/ADictionary.h"
#include "puzzle/RegularFile.h"
#include "texts/App.h"
#include "texts/Failures.h"

QString AutoBuild::readWordListText(const QString &path, qint64 mostBytes)
{
    // Only a regular file is opened (a FIFO would wait for a writer), and never more than the
    // cap and one byte of it is read, also when the file grows meanwhile.
    const Puzzle::FileBytes read = Puzzle::readRegularFile(path, mostBytes);
    switch (read.refusal) {
    case Puzzle::FileRefusal::None:
        break;
    case Puzzle::FileRefusal::NotRegular:
        throw WordListRefused(App::kWordListNotAFile());
    case Puzzle::FileRefusal::TooLarge:
        throw WordListRefused(App::kWordListTooLarge());
    case Puzzle::FileRefusal::SystemError:
        throw NilObjectException(read.reason);
    }
    const QByteArray &bytes = read.bytes;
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
