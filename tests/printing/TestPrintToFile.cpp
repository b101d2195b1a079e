#include "LongPrintouts.h"
#include "PdfWords.h"
#include "support/FakeDialogs.h"
#include "support/FileSizeLimit.h"
#include "support/HeldToPermissionBits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A printout to a file replaces an earlier file only once it is written whole, and says why when
// it cannot be written; the file takes the setup the print dialog chose.
class TestPrintToFile final : public QObject
{
    Q_OBJECT

private slots:
    // The printouts run in a child process (printjob) that may be denied files larger than
    // 4 KB, as a full disk denies them; the signal such a write raises is ignored there, so the
    // write just fails.
    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<bool>("limited");
        QTest::newRow("crossword") << u"crossword"_s << false;
        QTest::newRow("crossword, file size limited") << u"crossword"_s << true;
        QTest::newRow("score report") << u"score"_s << false;
        QTest::newRow("score report, file size limited") << u"score"_s << true;
    }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, printout);
        QFETCH(bool, limited);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"printout.pdf"_s);
        {
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier printout");
        }
        QProcess job;
        if (limited)
            limitFileSize(job, 4096);
        job.start(QStringLiteral(QLP_PRINTJOB), {printout, target});
        QVERIFY(job.waitForFinished(120000));
        QCOMPARE(job.exitStatus(), QProcess::NormalExit);
        QCOMPARE(job.exitCode(), 0);
        const QString boxes = QString::fromUtf8(job.readAllStandardOutput());
        // No temporary file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"printout.pdf"_s});
        if (limited) {
            QCOMPARE(boxes, u"Printing Error\tThe printout could not be written: "_s +
                                qt_error_string(EFBIG) + u'\n');
            QCOMPARE(contents(target), QByteArray("an earlier printout"));
        } else {
            QCOMPARE(boxes, QString());
            QVERIFY(contents(target).startsWith("%PDF-"));
            if (havePdfToText())
                QVERIFY(pdfWords(target).size() >= 2);
        }
    }

    // The printer's output folder is gone when the printout starts, or goes while it is laid
    // out (at its first yield to the event loop, once the first sheet has begun), or turns
    // read-only then: the file cannot be written or moved there, and the user is told the
    // system's reason, not "Unknown error".
    void folderTroubleIsReported_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("error");
        for (const QString &printout : {u"crossword"_s, u"score"_s}) {
            const QByteArray name = printout == u"score"_s ? "score report" : "crossword";
            QTest::addRow("%s, folder gone before", name.constData())
                << printout << u"gone before"_s << ENOENT;
            QTest::addRow("%s, folder goes during", name.constData())
                << printout << u"goes during"_s << ENOENT;
            QTest::addRow("%s, folder turns read-only during", name.constData())
                << printout << u"read-only during"_s << EACCES;
        }
    }
    void folderTroubleIsReported()
    {
        QFETCH(QString, printout);
        QFETCH(QString, trouble);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"out"_s);
        if (trouble != u"gone before"_s) {
            QVERIFY(QDir().mkpath(folder));
            QFile earlier(folder + u"/printout.pdf"_s);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier printout");
            QTimer::singleShot(0, this, [folder, trouble] {
                if (trouble == u"goes during"_s)
                    QDir(folder).removeRecursively();
                else
                    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            });
        }
        FakeDialogs dialogs;
        dialogs.answerPrint(folder + u"/printout.pdf"_s);
        {
            HeldToPermissionBits held;
            printLongPrintout(printout);
        }
        if (trouble == u"read-only during"_s) {
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"printout.pdf"_s});
            QCOMPARE(contents(folder + u"/printout.pdf"_s), QByteArray("an earlier printout"));
        } else {
            QVERIFY(!QFileInfo::exists(folder));
        }
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].text, u"Printing Error"_s);
        QCOMPARE(dialogs.shown()[0].informativeText,
                 u"The printout could not be written: "_s + qt_error_string(error));
    }

    // An earlier printout whose name is as long as the system allows is printed over.
    void longestNameIsPrintedOver_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::newRow("crossword") << u"crossword"_s;
        QTest::newRow("score report") << u"score"_s;
    }
    void longestNameIsPrintedOver()
    {
        QFETCH(QString, printout);
        QTemporaryDir dir;
        const QString name = QString(251, u'p') + u".pdf"_s;
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString target = dir.filePath(name);
        {
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier printout");
        }
        FakeDialogs dialogs;
        dialogs.answerPrint(target);
        printLongPrintout(printout);
        QCOMPARE(dialogs.shown().size(), 0);
        QVERIFY(contents(target).startsWith("%PDF-"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // A printer whose job cannot start gives no reason of its own; the user is told all the
    // same.
    void printerThatCannotStartIsReported_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::newRow("crossword") << u"crossword"_s;
        QTest::newRow("score report") << u"score"_s;
    }
    void printerThatCannotStartIsReported()
    {
        QFETCH(QString, printout);
        FakeDialogs dialogs;
        dialogs.answerPrint(u"unused.pdf"_s, 0, 0, [](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(u"no-such-printer"_s);
            printer.setOutputFileName(QString());
        });
        printLongPrintout(printout);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].text, u"Printing Error"_s);
        QCOMPARE(dialogs.shown()[0].informativeText, u"The printer could not start the job."_s);
    }

    // A target that is a symbolic link stays one: the file it points at takes the printout,
    // and nothing is left beside either.
    void symlinkedTargetStaysALink_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::newRow("crossword") << u"crossword"_s;
        QTest::newRow("score report") << u"score"_s;
    }
    void symlinkedTargetStaysALink()
    {
        QFETCH(QString, printout);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"kept"_s));
        const QString kept = dir.filePath(u"kept/printout.pdf"_s);
        {
            QFile earlier(kept);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier printout");
        }
        const QString link = dir.filePath(u"printout.pdf"_s);
        QVERIFY(QFile::link(kept, link));
        FakeDialogs dialogs;
        dialogs.answerPrint(link);
        printLongPrintout(printout);
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), kept);
        QVERIFY(contents(kept).startsWith("%PDF-"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"printout.pdf"_s});
        QCOMPARE(QDir(dir.filePath(u"kept"_s)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"printout.pdf"_s});
    }

    // The file takes what the print dialog set on the printer: the sheet's size and
    // orientation and the page range; and the document's name the printout gave the printer
    // (the puzzle's title; a score report of no puzzle's, the program's name). (Positions, in
    // points from the sheet's corner, are checked with each printout.)
    void fileTakesThePrintersSetup_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("title");
        QTest::newRow("crossword") << u"crossword"_s << u"Harbour Words"_s;
        QTest::newRow("score report") << u"score"_s << u"Crossword Quorlin Player"_s;
    }
    void fileTakesThePrintersSetup()
    {
        QFETCH(QString, printout);
        QFETCH(QString, title);
        if (!havePdfToText())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString target = dir.filePath(u"printout.pdf"_s);
        FakeDialogs dialogs;
        dialogs.answerPrint(target, 2, 2, [](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::Legal));
            printer.setPageOrientation(QPageLayout::Landscape);
        });
        printLongPrintout(printout);
        QVERIFY(dialogs.shown().isEmpty());
        const QMap<QString, QString> info = pdfInfo(target);
        QCOMPARE(info.value(u"Title"_s), title);
        QCOMPARE(info.value(u"Pages"_s), u"1"_s);
        QVERIFY2(info.value(u"Page size"_s).startsWith(u"1008 x 612 pts"_s),
                 qPrintable(info.value(u"Page size"_s)));
        const QList<PdfPage> pages = pdfWords(target);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pageText(pages[0]).contains(u"Page 2"_s), qPrintable(pageText(pages[0])));
    }

    // With the dialog's Grayscale, no colour reaches the file: not the picture's, not the
    // shape's blue, not the print-in-colour frame's.
    void grayscaleLeavesNoColour_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<bool>("grayscale");
        QTest::newRow("crossword, colour") << u"crossword"_s << false;
        QTest::newRow("crossword, grayscale") << u"crossword"_s << true;
        QTest::newRow("score report, colour") << u"score"_s << false;
        QTest::newRow("score report, grayscale") << u"score"_s << true;
    }
    void grayscaleLeavesNoColour()
    {
        QFETCH(QString, printout);
        QFETCH(bool, grayscale);
        if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString target = dir.filePath(u"printout.pdf"_s);
        FakeDialogs dialogs;
        dialogs.answerPrint(target, 1, 2, [grayscale](QPrinter &printer) {
            printer.setColorMode(grayscale ? QPrinter::GrayScale : QPrinter::Color);
        });
        printLongPrintout(printout, [] {
            // A picture in red and blue, its corner transparent, under the grid.
            QImage picture(60, 40, QImage::Format_ARGB32);
            picture.fill(QColor(220, 30, 30));
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 30; ++x)
                    picture.setPixelColor(x + 30, y, y < 10 ? QColor(Qt::transparent)
                                                            : QColor(30, 30, 220));
            Globals::Clipart = picture;
            // A shape cell: an empty cell of the grid.
            Globals::letter(25, 20).clear();
            Globals::applyshape = 1;
            Globals::grid(25, 20) = 2;
            // The score report's continuation sheets framed in colour.
            Globals::printborder = true;
            Globals::printpuzzcolour = true;
            Globals::BorderColour = QColor(30, 160, 30);
            Globals::HeaderColour = QColor(200, 20, 160);
        });
        QVERIFY(dialogs.shown().isEmpty());
        const QList<QImage> sheets = pdfSheets(target, 36);
        QCOMPARE(sheets.size(), 2);
        int coloured = 0;
        for (const QImage &sheet : sheets) {
            for (int y = 0; y < sheet.height(); ++y) {
                for (int x = 0; x < sheet.width(); ++x) {
                    const QColor c = sheet.pixelColor(x, y);
                    if (qMax(qAbs(c.red() - c.green()), qAbs(c.green() - c.blue())) > 8)
                        ++coloured;
                }
            }
        }
        QVERIFY2((coloured == 0) == grayscale, qPrintable(QString::number(coloured)));
    }
};

QTEST_MAIN(TestPrintToFile)
#include "TestPrintToFile.moc"
