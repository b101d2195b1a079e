/*
 * Drives the main window's PrintGPage with the loaded small puzzle, answering the print dialog
 * through FakeDialogs, and reads the resulting PDF back through pdfWords to check its text. init
 * skips each test when pdftotext is missing, because pdfWords needs it. It then shows the window,
 * loads the puzzle and draws clues and grid, so printing starts from a drawn screen. cleanup tears
 * the fixture down before releasing the dialogs.
 */
#include "../printing/PdfWords.h"
#include "WindowFixture.h"
#include "support/FakeDialogs.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The main window's print entry: the crossword printout of the loaded puzzle onto a PDF file.
class TestPrintGPage final : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDialogs> m_dialogs;
    PlayerWnd *m_window = nullptr;
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        m_window->drawgrid();
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    void printsThePuzzleAndLeavesTheScreenAlone()
    {
        Globals::Puzzletitle = u"Farmyard"_s;
        Globals::printclues = true;
        Globals::wordlisttype = 1;
        // With plettercase 1, this lower-case letter is expected on the page as "A".
        Globals::pletter(2, 1) = u"a"_s;
        m_window->plettercase = 1;
        // The on-screen x positions of the cells and playpick are taken before printing. After
        // printing, both must still hold their screen values.
        const Puzzle::CellArray<qint64> screenX = m_window->pgridx;
        const qint64 playpick = m_window->playpick;
        const QString pdf = m_dir.filePath(u"farm.pdf"_s);
        // The print dialog's answer is this path, so the printout lands in the temporary
        // directory.
        m_dialogs->answerPrint(pdf);

        m_window->PrintGPage();

        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QCOMPARE(m_dialogs->printDialogs().first().parent, m_window);
        const QList<PdfPage> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), 1);
        const QString text = pageText(pages[0]);
        for (const QString &expected : {u"Farmyard"_s, u"Purring pet"_s, u"Dairy animal"_s,
                                        u"Golf peg"_s, u"Third row"_s, u"A"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected + u" in "_s + text));
        for (qint64 c = 1; c <= 5; ++c)
            QCOMPARE(m_window->pgridx(c, 1), screenX(c, 1));
        QCOMPARE(m_window->playpick, playpick);
    }

    void cancelledDialogPrintsNothing()
    {
        // The directory entries are counted beforehand. An empty answer cancels the dialog and
        // must leave the count unchanged.
        const qsizetype files = QDir(m_dir.path()).count();
        m_dialogs->answerPrint(QString());
        m_window->PrintGPage();
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QCOMPARE(QDir(m_dir.path()).count(), files);
    }
};

QTEST_MAIN(TestPrintGPage)
#include "TestPrintGPage.moc"
