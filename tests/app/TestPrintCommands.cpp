/*
 * Each case gets a fresh fixture, a fake dialog recorder and a temporary directory, and shows the
 * singleton main window, waiting until it is active. The print options window is modal, so a case
 * queues its steps on a zero-delay timer before triggering the command, and they run once the
 * window is open. The fake dialogs are told in advance how to answer the print and page setup
 * dialogs. Printed files are read back with the helpers from PdfWords.h, and cases that need the
 * poppler tools skip when those are absent. cleanup fails any case that leaves a print options
 * window open.
 */
#include "../printing/PdfWords.h"
#include "WindowFixture.h"
#include "printing/PPrintWnd.h"
#include "solving/ReportWnd.h"
#include "support/FakeDialogs.h"
#include "texts/SelectAllField.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// File > Print and the toolbar's Print through the print options window to a PDF file, and the
// score report window's Print button, on the real main window.
class TestPrintCommands final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    // Made new for each case, so every PDF lands in an empty directory and notPrintedUnlessOk can
    // test that no file appeared.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Points at the singleton that init shows.
    PlayerWnd *m_window = nullptr;

    QString pdf() const { return m_dir->filePath(u"out.pdf"_s); }
    // What the user does in the print options window once it shows; the window must be gone
    // when the command ends.
    void inPrintOptions(std::function<void(PPrintWnd *)> user)
    {
        // The lambda holds its own copy of user, because inPrintOptions returns before the timer
        // fires. A failed QVERIFY inside it only leaves the lambda; the failure is still recorded,
        // but the command keeps running.
        QTimer::singleShot(0, this, [user] {
            QVERIFY(PPrintWnd::isOpen());
            PPrintWnd *window = PPrintWnd::instance(nullptr);
            QCOMPARE(window->parentWidget(), &PlayerWnd::get());
            QVERIFY(window->isModal());
            user(window);
        });
    }
    static void ok(PPrintWnd *window) { QTest::mouseClick(window->OKBtn(), Qt::LeftButton); }
    // A title, instructions and worksheet 4 are set after loading so cases can tell whether
    // printing rewrites them. After OK worksheet must be 1, and after any dismissal it must still
    // be 4.
    void loadPuzzle()
    {
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        Globals::Puzzletitle = u"Week 12"_s;
        Globals::instructions = u"The author's words."_s;
        Globals::worksheet = 4;
    }

private slots:
    // Waits for activation so the simulated clicks and keys reach the windows.
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    // The open-window check comes before tear-down, so no path may leave the print options window
    // behind.
    void cleanup()
    {
        QVERIFY(!PPrintWnd::isOpen());
        WindowFixture::tearDown();
        m_dialogs.reset();
        m_dir.reset();
    }

    // No puzzle is loaded. The command must show exactly one error alert and open no print dialog.
    // It must leave the instructions as set but put worksheet to 0.
    void fileMenuPrintNeedsAPuzzle()
    {
        Globals::instructions = u"Own."_s;
        m_window->FilePrint()->trigger();
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, u"Error Alert"_s);
        QCOMPARE(m_dialogs->shown()[0].informativeText, u"Load a puzzle or select NEW!"_s);
        QVERIFY(m_dialogs->printDialogs().isEmpty());
        QCOMPARE(Globals::instructions, u"Own."_s);
        QCOMPARE(Globals::worksheet, 0);
    }

    // The two routes show different defaults: File > Print offers the puzzle's title and the
    // "using" wording, while the toolbar offers the program name and the "answering" wording.
    // Neither offers "The author's words." set by loadPuzzle.
    void printsAfterOk_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instructions");
        QTest::newRow("File > Print")
            << false << u"Week 12"_s
            << u"Instructions: Fill in each answer by using the clues below."_s;
        QTest::newRow("toolbar")
            << true << u"Crossword Quorlin Player"_s
            << u"Instructions: Fill in each answer by answering the clues below."_s;
    }
    // The lambda may capture the two strings by reference because the modal window runs inside
    // trigger or clickTool, before this function returns.
    void printsAfterOk()
    {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(bool, toolbar);
        QFETCH(QString, title);
        QFETCH(QString, instructions);
        loadPuzzle();
        m_dialogs->answerPrint(pdf());
        QString shownTitle, shownInstructions;
        inPrintOptions([&](PPrintWnd *window) {
            shownTitle = window->EditField1()->text();
            shownInstructions = window->EditField2()->text();
            ok(window);
        });
        if (toolbar)
            WindowFixture::clickTool(*m_window, u"PrintTool"_s);
        else
            m_window->FilePrint()->trigger();
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownInstructions, instructions);
        // Confirmed, the texts stay the puzzle's.
        QCOMPARE(Globals::Puzzletitle, title);
        QCOMPARE(Globals::instructions, instructions);
        QCOMPARE(Globals::worksheet, 1);
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        // The print dialog must have been offered with a page range.
        QVERIFY(m_dialogs->printDialogs()[0].pageRange);
        const QList<PdfPage> pages = pdfWords(pdf());
        QVERIFY(!pages.isEmpty());
        // On failure the message shows the first page's text.
        QVERIFY2(pageText(pages[0]).contains(instructions), qPrintable(pageText(pages[0])));
        QVERIFY(pageText(pages[0]).contains(title));
    }

    // The PDF is named after the puzzle's title as printed, or after its file's name when the
    // title is empty, or the program's name when both are.
    void documentNamedAfterThePuzzle_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("typedTitle"); // null: the title the window shows is kept
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        // In the last two rows the title field is emptied. With a file name the PDF takes that
        // name; in the built-puzzle row the file is a null QString, so the program's name is used.
        QTest::newRow("File > Print") << false << QString() << u"week12.qlwtext"_s << u"Week 12"_s;
        QTest::newRow("File > Print, title emptied")
            << false << u""_s << u"week12.qlwtext"_s << u"week12.qlwtext"_s;
        QTest::newRow("File > Print, title emptied, built puzzle")
            << false << u""_s << QString() << u"Crossword Quorlin Player"_s;
        QTest::newRow("toolbar, title typed")
            << true << u"Harbour Words"_s << u"week12.qlwtext"_s << u"Harbour Words"_s;
    }
    void documentNamedAfterThePuzzle()
    {
        if (!havePdfToText())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QFETCH(bool, toolbar);
        QFETCH(QString, typedTitle);
        QFETCH(QString, file);
        QFETCH(QString, name);
        loadPuzzle();
        Globals::currentfile = file;
        m_dialogs->answerPrint(pdf());
        inPrintOptions([&](PPrintWnd *window) {
            // isNull rather than isEmpty: the rows with u""_s must clear the field, while a null
            // string leaves the shown title in place.
            if (!typedTitle.isNull())
                window->EditField1()->setText(typedTitle);
            ok(window);
        });
        if (toolbar)
            WindowFixture::clickTool(*m_window, u"PrintTool"_s);
        else
            m_window->FilePrint()->trigger();
        // The name is read back from the document's Title entry in the PDF metadata.
        QCOMPARE(pdfInfo(pdf()).value(u"Title"_s), name);
    }

    void notPrintedUnlessOk_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("how");
        QTest::newRow("File > Print, Cancel") << false << u"cancel"_s;
        QTest::newRow("File > Print, close box") << false << u"close"_s;
        QTest::newRow("toolbar, Escape") << true << u"escape"_s;
        QTest::newRow("toolbar, close box") << true << u"close"_s;
    }
    // Each row dismisses the window a different way after typing a new title. No row may print,
    // and the typed title must not replace the puzzle's.
    void notPrintedUnlessOk()
    {
        QFETCH(bool, toolbar);
        QFETCH(QString, how);
        loadPuzzle();
        // An earlier OK does not make a later closed window print.
        Globals::ButtonPressed = QString();
        m_dialogs->answerPrint(pdf());
        inPrintOptions([&](PPrintWnd *window) {
            window->EditField1()->setText(u"Typed"_s);
            if (how == u"cancel"_s)
                QTest::mouseClick(window->CancelBtn(), Qt::LeftButton);
            else if (how == u"escape"_s)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
        });
        if (toolbar)
            WindowFixture::clickTool(*m_window, u"PrintTool"_s);
        else
            m_window->FilePrint()->trigger();
        // Neither a print dialog nor the output file may appear.
        QVERIFY(m_dialogs->printDialogs().isEmpty());
        QVERIFY(!QFile::exists(pdf()));
        // The puzzle keeps its own kind, title and instructions.
        QCOMPARE(Globals::ButtonPressed, u"Cancel"_s);
        QCOMPARE(Globals::Puzzletitle, u"Week 12"_s);
        QCOMPARE(Globals::instructions, u"The author's words."_s);
        QCOMPARE(Globals::worksheet, 4);
    }

    // The score report's PDF is named after the title and file name the report window kept
    // when it marked the puzzle, whatever has been loaded or typed since.
    void scoreReportNamedAsMarked_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << u"Week 12"_s << u"week12.qlwtext"_s << u"Week 12"_s;
        // A null QString stands for an empty title or file name, which moves the expected name on
        // to the next fallback.
        QTest::newRow("no title") << QString() << u"week12.qlwtext"_s << u"week12.qlwtext"_s;
        QTest::newRow("neither") << QString() << QString() << u"Crossword Quorlin Player"_s;
    }
    // Marking opens the report once the fake answers "&Ok". The globals are then changed to
    // "Later" values, and the PDF must still carry the name set when marking.
    void scoreReportNamedAsMarked()
    {
        if (!havePdfToText())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, name);
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        Globals::Puzzletitle = title;
        Globals::currentfile = file;
        m_dialogs->answer(u"&Ok"_s);
        WindowFixture::clickTool(*m_window, u"MarkTool"_s);
        QVERIFY(ReportWnd::isOpen());
        Globals::Puzzletitle = u"Later"_s;
        Globals::currentfile = u"later.qlwtext"_s;
        // The report's Print goes through page setup before the print dialog, so both answers are
        // queued before the click.
        m_dialogs->answerPageSetup(true);
        m_dialogs->answerPrint(pdf());
        QTest::mouseClick(ReportWnd::latest()->PrintBtn(), Qt::LeftButton);
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        QCOMPARE(pdfInfo(pdf()).value(u"Title"_s), name);
    }

    void scoreReportPrintButton_data()
    {
        QTest::addColumn<bool>("withClues");
        QTest::newRow("Report Only") << false;
        QTest::newRow("Report and Incorrect Clues") << true;
    }
    // The row decides only whether the report's clues checkbox is ticked. The report text must be
    // the same in both rows, and the clue lines must appear exactly when the box is ticked.
    void scoreReportPrintButton()
    {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(bool, withClues);
        WindowFixture::loadSmallPuzzle();
        m_window->showclues();
        // CAT right, the rest empty: 1 of 4.
        Globals::pletter(1, 1) = u"C"_s;
        Globals::pletter(2, 1) = u"A"_s;
        Globals::pletter(3, 1) = u"T"_s;
        // One peek is why the adjusted score (23 %) falls below the plain percentage (1 of 4, 25
        // %).
        Globals::peeks = 1;
        m_dialogs->answer(u"&Ok"_s);
        WindowFixture::clickTool(*m_window, u"MarkTool"_s);
        QVERIFY(ReportWnd::isOpen());
        ReportWnd *report = ReportWnd::latest();
        // The name is typed in lower case, and the stored player name must come out as "Jane
        // Smith".
        QTest::keyClicks(report->NameEF(), "jane smith");
        if (withClues)
            report->ReportCluesCBox()->setChecked(true);
        m_dialogs->answerPageSetup(true);
        m_dialogs->answerPrint(pdf());
        QTest::mouseClick(report->PrintBtn(), Qt::LeftButton);
        // Printing closes the report window. reporttype records the choice: 1 for the report
        // alone, 2 with the incorrect clues.
        QVERIFY(!ReportWnd::isOpen());
        QCOMPARE(Globals::playername, u"Jane Smith"_s);
        QCOMPARE(report->reporttype, withClues ? 2 : 1);
        QCOMPARE(m_dialogs->pageSetupDialogs(), 1);
        QCOMPARE(m_dialogs->printDialogs().size(), 1);
        // The print dialog must be parented to the main window, not to the report that has closed.
        QCOMPARE(m_dialogs->printDialogs()[0].parent, m_window);
        QVERIFY(m_dialogs->printDialogs()[0].pageRange);
        const QList<PdfPage> pages = pdfWords(pdf());
        QCOMPARE(pages.size(), 1);
        const QString page = pageText(pages[0]);
        // The whole score line must appear in this order within the text of the one page.
        QVERIFY2(page.contains(u"Jane Smith Correct Answers: 1/4 Incorrect Answers: 3 "
                               u"Percentage Correct: 25 % Adjusted Score: 23 % Peeks: 1"_s),
                 qPrintable(page));
        QCOMPARE(page.contains(u"Review Clues"_s), withClues);
        QCOMPARE(page.contains(u"1. Dairy animal (3)"_s), withClues);
        QCOMPARE(page.contains(u"3. Golf peg (3)"_s), withClues);
    }
};

// QTEST_MAIN creates the application for the widgets, and the moc include supplies this class's
// meta-object code.
QTEST_MAIN(TestPrintCommands)
#include "TestPrintCommands.moc"
