#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// The words of a PDF file as pdftotext -bbox reports them: per page, each word with its box
// (yMin is the top of the box, not the baseline).
struct PdfWord
{
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
using PdfPage = QList<PdfWord>;

inline bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QList<PdfPage> pdfWords(const QString &pdfFile)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    run.waitForFinished(30000);
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    QList<PdfPage> pages;
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(PdfPage());
            continue;
        }
        if (pages.isEmpty())
            continue;
        PdfWord word;
        word.xMin = m.captured(1).toDouble();
        word.yMin = m.captured(2).toDouble();
        word.xMax = m.captured(3).toDouble();
        word.yMax = m.captured(4).toDouble();
        word.text = m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.last().append(word);
    }
    return pages;
}

// The first word on page with the text, or a word with an empty text.
inline PdfWord findWord(const PdfPage &page, const QString &text)
{
    for (const PdfWord &word : page)
        if (word.text == text)
            return word;
    return {};
}

// The whole text of a page, its words joined by blanks.
inline QString pageText(const PdfPage &page)
{
    QStringList words;
    for (const PdfWord &word : page)
        words.append(word.text);
    return words.join(u' ');
}

// What pdfinfo reports of a PDF file, by field ("Title", "Pages", "Page size").
inline QMap<QString, QString> pdfInfo(const QString &pdfFile)
{
    QProcess run;
    run.start(QStringLiteral("pdfinfo"), {pdfFile});
    run.waitForFinished(30000);
    QMap<QString, QString> fields;
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

// Every sheet of a PDF file as pdftoppm paints it, at `dpi` dots per inch.
inline QList<QImage> pdfSheets(const QString &pdfFile, int dpi)
{
    QTemporaryDir folder;
    QProcess run;
    run.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdfFile,
               folder.filePath(QStringLiteral("sheet"))});
    run.waitForFinished(60000);
    QList<QImage> sheets;
    const QStringList names = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        sheets.append(QImage(folder.filePath(name)));
    return sheets;
}
