#include "LongPrintouts.h"
#include "PdfWords.h"
#include "printing/FileOutput.h"
#include "support/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A printout to a file replaces an earlier file only once it is written whole, and says why when
// it cannot be written.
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
        if (limited) {
            job.setChildProcessModifier([] {
                const rlimit fourKilobytes{4096, 4096};
                setrlimit(RLIMIT_FSIZE, &fourKilobytes);
                std::signal(SIGXFSZ, SIG_IGN);
            });
        }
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

    // A document is whole only as the PDF writer ends it: a write lost at its end or on the
    // way (and the rest written after it) shows.
    void wholeDocumentCheck_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("whole");
        QTest::newRow("as written") << QString() << true;
        QTest::newRow("cut short") << u"cut"_s << false;
        QTest::newRow("a stretch lost inside") << u"lost"_s << false;
        QTest::newRow("empty") << u"empty"_s << false;
    }
    void wholeDocumentCheck()
    {
        QFETCH(QString, damage);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(u"two.pdf"_s));
        {
            QPainter painter(&printer);
            painter.drawText(100, 100, u"One"_s);
            printer.newPage();
            painter.drawText(100, 100, u"Two"_s);
        }
        QByteArray bytes = contents(printer.outputFileName());
        QVERIFY(bytes.size() > 2000);
        if (damage == u"cut"_s)
            bytes.chop(bytes.size() / 3);
        else if (damage == u"lost"_s)
            bytes.remove(bytes.size() / 2, 512);
        else if (damage == u"empty"_s)
            bytes.clear();
        QCOMPARE(Printing::isWholePdf(bytes), whole);
    }

    // The printer's output folder is gone when the printout starts, or goes while it is laid
    // out (at its first yield to the event loop, once the first sheet has begun): nothing can
    // be written or moved there, and the user is told why.
    void missingFolderIsReported_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<bool>("whileLaidOut");
        QTest::newRow("crossword, folder gone before") << u"crossword"_s << false;
        QTest::newRow("crossword, folder goes during") << u"crossword"_s << true;
        QTest::newRow("score report, folder gone before") << u"score"_s << false;
        QTest::newRow("score report, folder goes during") << u"score"_s << true;
    }
    void missingFolderIsReported()
    {
        QFETCH(QString, printout);
        QFETCH(bool, whileLaidOut);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"out"_s);
        if (whileLaidOut) {
            QVERIFY(QDir().mkpath(folder));
            QTimer::singleShot(0, this, [folder] { QDir(folder).removeRecursively(); });
        }
        FakeDialogs dialogs;
        dialogs.answerPrint(folder + u"/printout.pdf"_s);
        printLongPrintout(printout);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].text, u"Printing Error"_s);
        QCOMPARE(dialogs.shown()[0].informativeText,
                 u"The printout could not be written: "_s + qt_error_string(ENOENT));
    }
};

QTEST_MAIN(TestPrintToFile)
#include "TestPrintToFile.moc"
