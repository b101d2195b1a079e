#include "PdfWords.h"
#include "ScoreSheetFixture.h"
#include "printing/RecordingGraphics.h"
#include "printing/ScoreReport.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The score report printout through the print dialogs to a PDF file: when the page-setup
// dialog shows, which setup the job prints on, and what lands on which page.
class TestScoreReportPrint final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString pdf(const QString &name) const { return m_dir->filePath(name + u".pdf"_s); }
    // Where the report title starts on a sheet of this width.
    static double titleLeft(double sheetWidth)
    {
        Printing::RecordingGraphics probe;
        probe.setTextFont(u"Times"_s);
        probe.setTextSize(32);
        return (sheetWidth - probe.stringWidth(u"Crossword Report"_s)) / 2;
    }
    // The title centred on a landscape Letter sheet, 792 points wide.
    static bool printedLandscape(const PdfPage &page)
    {
        return qAbs(findWord(page, u"Crossword"_s).xMin - titleLeft(792)) < 1.5;
    }
    static auto letter(QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        return [orientation](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(orientation);
        };
    }

    // Answers Qt's own print dialog once it shows, as a user does: prints to the PDF file,
    // pages from first to last.
    void inQtPrintDialog(const QString &file, int first, int last)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [=] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->deleteLater();
            // A failed check below returns early: the dialog must close all the same, or the
            // printout waits for it until the test run's timeout.
            const auto closeOnFailure = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            auto *printers = dialog->findChild<QComboBox *>(u"printers"_s);
            QVERIFY(printers);
            const int toFile = printers->findText(u"PDF"_s, Qt::MatchContains);
            QVERIFY(toFile >= 0);
            printers->setCurrentIndex(toFile);
            auto *fileName = dialog->findChild<QLineEdit *>(u"filename"_s);
            QVERIFY(fileName);
            fileName->setText(file);
            const auto *buttons = dialog->findChild<QDialogButtonBox *>();
            for (QAbstractButton *button : buttons->buttons())
                if (button->text().startsWith(u"&Options"_s))
                    button->click();
            auto *range = dialog->findChild<QRadioButton *>(u"printRange"_s);
            QVERIFY(range && range->isVisible() && range->isEnabled());
            QTest::mouseClick(range, Qt::LeftButton);
            QVERIFY(range->isChecked());
            dialog->findChild<QSpinBox *>(u"from"_s)->setValue(first);
            dialog->findChild<QSpinBox *>(u"to"_s)->setValue(last);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        poll->start(10);
    }

private slots:
    void init()
    {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Globals::initialise();
        m_dialogs = std::make_unique<FakeDialogs>();
        Dialogs::install(m_dialogs.get());
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        Dialogs::install(nullptr);
        m_dialogs.reset();
        m_dir.reset();
        Globals::initialise();
    }

    void pageSetupOnlyUntilOneIsConfirmed()
    {
        // First printout of the run, page setup cancelled: it still prints, on the default.
        m_dialogs->answerPageSetup(false, letter(QPageLayout::Landscape));
        m_dialogs->answerPrint(pdf(u"first"_s));
        Printing::printScoreReport(sevenOfTen(), nullptr);
        QCOMPARE(m_dialogs->pageSetupDialogs(), 1);
        QVERIFY(Globals::settings.isEmpty());
        QVERIFY(QFile::exists(pdf(u"first"_s)));
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QVERIFY(m_dialogs->printDialogs()[0].pageRange);

        // Asked again; confirmed, its setup is kept and printed on.
        m_dialogs->answerPageSetup(true, letter(QPageLayout::Landscape));
        m_dialogs->answerPrint(pdf(u"second"_s));
        Printing::printScoreReport(sevenOfTen(), nullptr);
        QCOMPARE(m_dialogs->pageSetupDialogs(), 2);
        QVERIFY(!Globals::settings.isEmpty());

        // From then on only the print dialog shows, and the kept setup applies.
        m_dialogs->answerPrint(pdf(u"third"_s));
        Printing::printScoreReport(sevenOfTen(), nullptr);
        QCOMPARE(m_dialogs->pageSetupDialogs(), 2);
        QCOMPARE(m_dialogs->printDialogs().size(), 3);
        const QList<PdfPage> third = pdfWords(pdf(u"third"_s));
        QCOMPARE(third.size(), 1);
        QVERIFY(printedLandscape(third[0]));
    }

    void keptPageSetupFromTheMenuAppliesWithoutADialog()
    {
        QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF());
        Globals::settings = Puzzle::pageSetupString(layout);
        m_dialogs->answerPrint(pdf(u"menu"_s));
        Printing::printScoreReport(sevenOfTen(), nullptr);
        QCOMPARE(m_dialogs->pageSetupDialogs(), 0);
        const QList<PdfPage> pages = pdfWords(pdf(u"menu"_s));
        QCOMPARE(pages.size(), 1);
        QVERIFY(printedLandscape(pages[0]));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        m_dialogs->answerPageSetup(true, letter());
        m_dialogs->answerPrint(QString());
        QCOMPARE(Printing::printScoreReport(sevenOfTen(60), nullptr), qint64(0));
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QVERIFY(QDir(m_dir->path()).isEmpty());
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void reportOnlyIsOnePage()
    {
        m_dialogs->answerPageSetup(true, letter());
        m_dialogs->answerPrint(pdf(u"only"_s));
        Printing::printScoreReport(sevenOfTen(), nullptr);
        const QList<PdfPage> pages = pdfWords(pdf(u"only"_s));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pageText(pages[0]), u"Crossword Report Jane Smith Correct Answers: 7/10 "
                                     u"Incorrect Answers: 3 Percentage Correct: 70 % "
                                     u"Adjusted Score: 66 % Peeks: 1 Time: 3:05"_s);
        // Positions on paper are the context's dots: the title centred by its printed width.
        QVERIFY(qAbs(findWord(pages[0], u"Crossword"_s).xMin - titleLeft(612)) < 1.5);
        QVERIFY(qAbs(findWord(pages[0], u"Correct"_s).xMin - 86) < 1.5);
    }

    // Qt's dialog offers "Pages from ... to" for the report too: only those pages print.
    void qtDialogPrintsTheChosenPages()
    {
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
        Globals::settings = Puzzle::pageSetupString(letter);
        Dialogs::install(nullptr);
        const QString file = pdf(u"range"_s);
        inQtPrintDialog(file, 2, 2);
        Printing::printScoreReport(sevenOfTen(100), nullptr);
        const QList<PdfPage> pages = pdfWords(file);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pageText(pages[0]).contains(u"(Page 2)"_s), qPrintable(pageText(pages[0])));
        QVERIFY(!pageText(pages[0]).contains(u"Crossword Report"_s));
    }

    void reviewListBreaksToPageTwo()
    {
        Globals::printborder = true;
        Printing::ScoreSheet sheet = sevenOfTen(60);
        sheet.title = u"Birds"_s;
        sheet.instructions = u"Fill it in."_s;
        m_dialogs->answerPageSetup(true, letter());
        m_dialogs->answerPrint(pdf(u"review"_s));
        QCOMPARE(Printing::printScoreReport(sheet, nullptr), qint64(752));
        const QList<PdfPage> pages = pdfWords(pdf(u"review"_s));
        QCOMPARE(pages.size(), 2);
        const auto has = [&](int page, const QString &word) {
            return !findWord(pages[page], word).text.isEmpty();
        };
        QVERIFY(has(0, u"Review"_s));
        QVERIFY(has(0, u"Clue1"_s));
        QVERIFY(!has(0, u"Birds"_s)); // the score page has no decoration
        QVERIFY(has(1, u"Clue60"_s));
        QVERIFY(has(1, u"Birds"_s));
        QVERIFY(pageText(pages[1]).contains(u"Fill it in. (Page 2)"_s));
        // Numbers in their column, texts in theirs, on both pages; every entry once.
        static const QRegularExpression entry(u"^Clue\\d+$"_s);
        int entries = 0;
        for (const PdfPage &page : pages) {
            for (const PdfWord &word : page) {
                if (entry.match(word.text).hasMatch()) {
                    ++entries;
                    QVERIFY2(qAbs(word.xMin - 81) < 1.5, qPrintable(word.text));
                }
            }
        }
        QCOMPARE(entries, 60);
        // Numbers end, with their ". ", where the texts begin.
        Printing::RecordingGraphics probe;
        probe.setTextFont(u"Times"_s);
        probe.setTextSize(12);
        QVERIFY(qAbs(findWord(pages[1], u"60."_s).xMax + probe.stringWidth(u" "_s) - 81) < 1.5);
        // The first entry of page 2 has its baseline at 90: its box top lies an ascent above.
        PdfWord firstOnTwo;
        for (const PdfWord &word : pages[1])
            if (firstOnTwo.text.isEmpty() && entry.match(word.text).hasMatch())
                firstOnTwo = word;
        QVERIFY(firstOnTwo.yMin > 75 && firstOnTwo.yMin < 90);
    }
};

QTEST_MAIN(TestScoreReportPrint)
#include "TestScoreReportPrint.moc"
