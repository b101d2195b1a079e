#pragma once

#include <QList>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QXmlStreamReader>

// The words of a PDF file as pdftotext -bbox reports them: the page (from 1) and each word's
// box in points from the sheet's top-left corner (yMin is the top of the box, not the baseline).
struct PdfWord
{
    int page = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

struct PdfText
{
    int pages = 0;
    QList<QSizeF> pageSizes; // in points
    QList<PdfWord> words;
    bool ok = false;

    // The words of one page in reading order, joined by blanks.
    QString pageText(int page) const
    {
        QStringList texts;
        for (const PdfWord &word : words)
            if (word.page == page)
                texts << word.text;
        return texts.join(QLatin1Char(' '));
    }
    // The first word with this text, or nullptr.
    const PdfWord *find(const QString &text, int page = 0) const
    {
        for (const PdfWord &word : words)
            if (word.text == text && (page == 0 || word.page == page))
                return &word;
        return nullptr;
    }
};

inline PdfText readPdfText(const QString &pdfFile)
{
    PdfText result;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return result;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++result.pages;
            const QXmlStreamAttributes at = xml.attributes();
            result.pageSizes << QSizeF(at.value(QLatin1String("width")).toDouble(),
                                       at.value(QLatin1String("height")).toDouble());
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes at = xml.attributes();
            PdfWord word;
            word.page = result.pages;
            word.xMin = at.value(QLatin1String("xMin")).toDouble();
            word.yMin = at.value(QLatin1String("yMin")).toDouble();
            word.xMax = at.value(QLatin1String("xMax")).toDouble();
            word.yMax = at.value(QLatin1String("yMax")).toDouble();
            word.text = xml.readElementText();
            result.words << word;
        }
    }
    result.ok = !xml.hasError() || xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    return result;
}
