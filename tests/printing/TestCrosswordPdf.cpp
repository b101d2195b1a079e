#include "LongPuzzle.h"
#include "PageFixture.h"
#include "PdfWords.h"
#include "printing/CrosswordReport.h"
#include "printing/PainterGraphics.h"
#include "printing/RecordingGraphics.h"
#include "puzzle/Globals.h"
#include "support/FakeDialogs.h"
#include "support/FakePlayerView.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sheet size the PDF printer gives by default, in points.
QSizeF defaultSheet()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    Printing::preparePrinter(printer);
    return QSizeF(printer.width(), printer.height());
}

// The sheets the same printout takes on a recording context of that size.
qint64 recordedSheets(PlayerView &view)
{
    const QSizeF sheet = defaultSheet();
    auto g = std::make_unique<Printing::RecordingGraphics>(sheet.width(), sheet.height());
    auto log = g->log();
    Printing::CrosswordReport report(view);
    report.runOn(std::move(g), qint64(sheet.height()), qint64(sheet.width()));
    return lastSheet(*log);
}

} // namespace

// The printout through the print dialog onto a PDF file, read back with pdftotext.
class TestCrosswordPdf : public QObject
{
    Q_OBJECT

    FakePlayerView m_view;
    std::unique_ptr<FakeDialogs> m_dialogs;
    QTemporaryDir m_dir;

    QString pdf() const { return m_dir.filePath(u"puzzle.pdf"_s); }

private slots:
    void init()
    {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Globals::initialise();
        m_dialogs = std::make_unique<FakeDialogs>();
        QFile::remove(pdf());
        m_view.playgrid.fill(0);
        m_view.plettercase = 1;
        Globals::printclues = true;
        Globals::printborder = true;
        Globals::wordlisttype = 1;
        Globals::Puzzletitle = u"Harbour Words"_s;
        Globals::instructions = u"Fill in the grid"_s;
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
    }
    void cleanup()
    {
        Printing::Printer::setUserCancelled({});
        m_dialogs.reset();
    }

    void wholePuzzle()
    {
        m_dialogs->answerPrint(pdf());
        Printing::printCrossword(m_view);
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QVERIFY(m_dialogs->printDialogs().first().pageRange);
        const QList<PdfPage> pages = pdfWords(pdf());
        QCOMPARE(pages.size(), recordedSheets(m_view));
        const QSizeF sheet = defaultSheet();
        QVERIFY(pages.size() >= 3);

        const PdfWord title = findWord(pages[0], u"Harbour"_s);
        QVERIFY(!title.text.isEmpty());
        // Where the page model puts the title, from the printer's own font metrics: centred
        // in the print area, its baseline on the first body line (65).
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        Printing::preparePrinter(printer);
        const QFontMetricsF metrics(Printing::printFont(QString(), 30, true, false, true),
                                    &printer);
        const qint64 areaWidth = qint64(sheet.width() - 72 * 0.3 - 72 * 0.3);
        const qint64 titleX =
            21 + areaWidth / 2 - qint64(metrics.horizontalAdvance(Globals::Puzzletitle)) / 2;
        QVERIFY2(qAbs(title.xMin - double(titleX)) <= 1, qPrintable(QString::number(title.xMin)));
        QVERIFY2(qAbs(title.yMin - (65 - metrics.ascent())) <= 1,
                 qPrintable(QString::number(title.yMin)));
        QVERIFY(!findWord(pages[0], u"Fill"_s).text.isEmpty());
        QVERIFY(pageText(pages[0]).contains(u"Across Clues"_s));
        QVERIFY(!pageText(pages[1]).contains(u"Across Clues"_s));
        // Clue texts in their columns: Across from x 64, Down from x 329.
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QVERIFY2(pageText(pages[p]).contains(u"Page %1"_s.arg(p + 1)),
                     qPrintable(pageText(pages[p])));
            for (const PdfWord &word : pages[p]) {
                if (word.text == u"Across"_s && word.yMin > 100)
                    QVERIFY2(qAbs(word.xMin - 64) <= 1, qPrintable(QString::number(word.xMin)));
                if (word.text == u"Down"_s && word.yMin > 100)
                    QVERIFY2(qAbs(word.xMin - 329) <= 1, qPrintable(QString::number(word.xMin)));
            }
        }
        // The clues follow on in order: the last of each list is on the last pages.
        QVERIFY(pageText(pages[1]).contains(u"Across clue"_s));
        QVERIFY(pageText(pages.last()).contains(u"Across clue 100 "_s) ||
                pageText(pages.last()).contains(u"Down clue 95 "_s));
        // The continuation sheets start their lists 20 below the first body line (85).
        const PdfWord firstOnTwo = findWord(pages[1], u"Across"_s);
        QVERIFY(firstOnTwo.yMin > 70 && firstOnTwo.yMin < 85);
        QVERIFY(sheet.width() > 500);
    }

    // Every letter of a word wider than its clue column prints inside the column (Across texts
    // from 64, 223 wide), the word broken over lines.
    void longWordPrintsWholeInItsColumn()
    {
        const QString word = u"Pneumonoultramicroscopicsilicovolcanoconiosis"_s.repeated(2);
        Globals::clist(1) = u"Lung disease: "_s + word;
        m_dialogs->answerPrint(pdf());
        Printing::printCrossword(m_view);
        const QList<PdfPage> pages = pdfWords(pdf());
        QVERIFY(!pages.isEmpty());
        QString printed;
        for (const PdfWord &piece : pages[0]) {
            if (piece.xMin < 60 || piece.xMin >= 294) // the Across texts' column only
                continue;
            if (printed.isEmpty() && !piece.text.startsWith(u"Pneumono"_s))
                continue;
            if (!word.startsWith(printed + piece.text))
                break;
            printed += piece.text;
            QVERIFY2(piece.xMin >= 64 - 1 && piece.xMax <= 64 + 223 + 1,
                     qPrintable(u"%1: %2 to %3"_s.arg(piece.text).arg(piece.xMin).arg(piece.xMax)));
        }
        QCOMPARE(printed, word);
    }

    // With Border on and instructions of four lines and more, on every sheet: nothing but the
    // footer's own text reaches into the footer band (the grid's last row on A4 landscape did),
    // and the Down numbers, "102)" too, keep clear of the rule between the lists (x 294).
    void clearOfTheFooterAndTheRule_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("size");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("Letter portrait") << QPageSize::Letter << QPageLayout::Portrait;
        QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait;
        QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape;
        QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape;
    }
    void clearOfTheFooterAndTheRule()
    {
        QFETCH(QPageSize::PageSizeId, size);
        QFETCH(QPageLayout::Orientation, orientation);
        Globals::instructions = u"Read each clue, then write its answer. "_s.repeated(40);
        m_dialogs->answerPrint(pdf(), 0, 0, [&](QPrinter &printer) {
            printer.setPageSize(QPageSize(size));
            printer.setPageOrientation(orientation);
        });
        Printing::printCrossword(m_view);
        const QList<PdfPage> pages = pdfWords(pdf());
        QVERIFY(pages.size() >= 3);
        QSizeF sheet = QPageSize(size).size(QPageSize::Point);
        if (orientation == QPageLayout::Landscape)
            sheet.transpose();
        RecordedJob job(sheet.width(), sheet.height());
        job.useReportLayout();
        const double footerTop = double(job.page->FooterTop());
        const double rule = 294;
        int wideNumbers = 0;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QStringList inFooter;
            for (const PdfWord &word : pages[p]) {
                if (word.yMax > footerTop)
                    inFooter << word.text;
                static const QRegularExpression number(u"^\\d+\\)$"_s);
                if (number.match(word.text).hasMatch() && word.xMin >= rule - 1 &&
                    word.xMin < 329) {
                    QVERIFY2(word.xMin - (rule + 0.5) >= 3,
                             qPrintable(u"%1 at %2"_s.arg(word.text).arg(word.xMin)));
                    if (word.text.size() == 4)
                        ++wideNumbers;
                }
            }
            QCOMPARE(inFooter.join(u' '), Printing::footerNotice() + u" Page %1"_s.arg(p + 1));
        }
        QVERIFY(wideNumbers > 0);
    }

    void pageRange()
    {
        m_dialogs->answerPrint(pdf(), 2, 3);
        Printing::printCrossword(m_view);
        const QList<PdfPage> pages = pdfWords(pdf());
        QCOMPARE(pages.size(), 2);
        QVERIFY(pageText(pages[0]).contains(u"Page 2"_s));
        QVERIFY(pageText(pages[1]).contains(u"Page 3"_s));
        QVERIFY(!pageText(pages[0]).contains(u"Harbour"_s));
    }

    void rangePastTheEndPrintsNothing()
    {
        m_dialogs->answerPrint(pdf(), 40, 41);
        Printing::printCrossword(m_view);
        QVERIFY(QDir(m_dir.path()).isEmpty()); // no temporary file left either
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    // A cancel during the layout throws the job away: no document is written, an earlier one
    // keeps its bytes, nothing is left beside it, and no box shows.
    void cancelledJobEnds_data()
    {
        QTest::addColumn<QByteArray>("earlier");
        QTest::newRow("no earlier file") << QByteArray();
        QTest::newRow("an earlier file") << QByteArray("an earlier printout");
    }
    void cancelledJobEnds()
    {
        QFETCH(QByteArray, earlier);
        if (!earlier.isEmpty()) {
            QFile file(pdf());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        int asked = 0;
        Printing::Printer::setUserCancelled([&asked] { return ++asked > 60; });
        m_dialogs->answerPrint(pdf());
        Printing::printCrossword(m_view);
        Printing::Printer::setUserCancelled({});
        QVERIFY(asked > 60);
        if (earlier.isEmpty()) {
            QVERIFY(QDir(m_dir.path()).isEmpty());
        } else {
            QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"puzzle.pdf"_s});
            QFile file(pdf());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier);
        }
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void cancelledDialogPrintsNothing()
    {
        m_dialogs->answerPrint(QString());
        Printing::printCrossword(m_view);
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QVERIFY(!QFile::exists(pdf()));
    }
};

QTEST_MAIN(TestCrosswordPdf)
#include "TestCrosswordPdf.moc"
