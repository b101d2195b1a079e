/*
 * Tests the score report window that the Mark tool opens on the real main window. Each test loads
 * the small puzzle with a fixed set of answers, confirms Mark through FakeDialogs, and inspects
 * the ReportWnd that results. init replaces ReportWnd::openUrl with a recorder, so Email appends
 * to m_opened and never reaches the system; cleanup clears it again. Tests find the window through
 * ReportWnd::isOpen and ReportWnd::latest, where latest can still name a window that has been
 * closed. The tests cover layout, focus order, what marking changes, a repeated Mark, window
 * lifetime, and what Print and Email report about the marked puzzle.
 */
#include "../printing/PdfWords.h"
#include "FileRoads.h"
#include "WindowFixture.h"
#include "app/ClueListBox.h"
#include "solving/ReportWnd.h"
#include "support/FakeDialogs.h"
#include "texts/SelectAllField.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

// The score report window on the real main window: opened by the toolbar's Mark, boxes answered
// by the fake dialogs, the mail link caught instead of handed to the system.
class TestReportWnd final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    PlayerWnd *m_window = nullptr;
    // URLs handed to the replaced openUrl, in call order; init clears it before each test.
    QList<QUrl> m_opened;

    // Mark, confirmed: the score report window it shows.
    ReportWnd *mark()
    {
        // The answer is queued before the click, since the confirmation box appears while the
        // tool's action runs.
        m_dialogs->answer(u"&Ok"_s);
        WindowFixture::clickTool(*m_window, u"MarkTool"_s);
        // latest() may still point at a closed window, so it is returned only while a report is
        // open; otherwise mark() gives nullptr.
        return ReportWnd::isOpen() ? ReportWnd::latest() : nullptr;
    }
    // CAT right, COW wrong (an X in its middle), WRE empty, TEE right in lower case; one peek.
    void loadAndAnswer()
    {
        WindowFixture::loadSmallPuzzle();
        // The report and the e-mail name this file, as "Filename:  Small.qlptext".
        Globals::currentfile = u"Small.qlptext"_s;
        m_window->showclues();
        for (const auto &[column, row, letter] :
             {std::tuple(1, 1, u"C"_s), std::tuple(2, 1, u"A"_s), std::tuple(3, 1, u"T"_s),
              std::tuple(1, 2, u"X"_s), std::tuple(3, 2, u"e"_s), std::tuple(3, 3, u"e"_s)})
            Globals::pletter(column, row) = letter;
        // With these answers, 2 of the 4 words are right, so the report reads 2, 2, 50% and, with
        // this one peek, an adjusted 47%.
        Globals::peeks = 1;
    }
    // The order matches the lists the tests compare against: correct, incorrect, percentage,
    // peeks, adjusted.
    static QStringList fields(const ReportWnd *report)
    {
        return {report->CorrectEF()->text(), report->IncorrectEF()->text(),
                report->PercentageEF()->text(), report->PeekEF()->text(),
                report->AdjustedEF()->text()};
    }

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_opened.clear();
        ReportWnd::openUrl = [this](const QUrl &url) { m_opened.append(url); };
        m_window = &PlayerWnd::get();
        m_window->show();
        // The main window must be active, because later tests type into it and rely on its focus.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
        ReportWnd::openUrl = nullptr;
    }

    // Each row gives a control's object name, its expected class name, its shown text and its
    // rectangle in the report window's coordinates.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        const auto row = [](const char *name, const char *kind, const QString &text,
                            const QRect &box) {
            // The object name serves both as the row tag and as the fetched name.
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << text
                                << box;
        };
        row("StaticText5", "QLabel",
            u"Enter your name and then choose to print the Report or the Report plus the clues "
            u"to the incorrect answers."_s,
            QRect(20, 21, 496, 51));
        row("StaticText1", "QLabel", u"Enter Your Name:"_s, QRect(7, 104, 134, 20));
        // The name field opens empty.
        row("NameEF", "SelectAllField", QString(), QRect(150, 104, 366, 22));
        row("StaticText2", "QLabel", u"Correct Answers:"_s, QRect(7, 139, 134, 20));
        row("StaticText3", "QLabel", u"Percentage:"_s, QRect(7, 210, 134, 20));
        row("PrintBtn", "QPushButton", u"Print..."_s, QRect(437, 276, 79, 22));
        row("CancelBtn", "QPushButton", u"Cancel"_s, QRect(255, 276, 79, 22));
        row("StaticText4", "QLabel", u"Incorrect Answers: "_s, QRect(7, 174, 134, 20));
        // These values are the marked results of loadAndAnswer.
        row("CorrectEF", "QLineEdit", u"2"_s, QRect(150, 137, 80, 22));
        row("IncorrectEF", "QLineEdit", u"2"_s, QRect(150, 173, 80, 22));
        row("PercentageEF", "QLineEdit", u"50%"_s, QRect(150, 208, 80, 22));
        row("GroupBox1", "QGroupBox", u"Print..."_s, QRect(252, 174, 264, 90));
        row("ReportCBox", "QRadioButton", u"Report Only"_s, QRect(272, 235, 230, 20));
        row("ReportCluesCBox", "QRadioButton", u"Report and Incorrect Clues"_s,
            QRect(272, 207, 230, 20));
        row("Label1", "QLabel", u"Answer Peeks:"_s, QRect(7, 244, 134, 20));
        row("PeekEF", "QLineEdit", u"1"_s, QRect(150, 242, 80, 22));
        row("Label2", "QLabel", u"Adjusted Score:"_s, QRect(252, 139, 160, 20));
        row("AdjustedEF", "QLineEdit", u"47%"_s, QRect(423, 138, 92, 22));
        row("EmailBtn", "QPushButton", u"Email"_s, QRect(346, 276, 79, 22));
        row("StaticText6", "QLabel",
            u"The incorrectly answered questions can be used for revision or research."_s,
            QRect(21, 64, 494, 28));
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QRect, box);
        loadAndAnswer();
        ReportWnd *report = mark();
        QVERIFY(report);
        auto *control = report->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        // The control's origin is mapped into the report's coordinates. The radio buttons inside
        // GroupBox1 are therefore compared at window positions, not positions within the group.
        QCOMPARE(QRect(control->mapTo(report, QPoint(0, 0)), control->size()), box);
        QString shown;
        // The text is read by control type. QAbstractButton covers both push and radio buttons,
        // and a QGroupBox shows its title.
        if (auto *label = qobject_cast<QLabel *>(control))
            shown = label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            shown = field->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            shown = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(control))
            shown = group->title();
        QCOMPARE(shown, text);
        QCOMPARE(control->font().family(), u"Arial"_s);
        QCOMPARE(control->font().pixelSize(), 12);
        // StaticText5 is the only bold control.
        QCOMPARE(control->font().bold(), name == u"StaticText5"_s);
        // Every line edit except NameEF must be read-only and centred, since NameEF is the one
        // field the player types into.
        if (auto *field = qobject_cast<QLineEdit *>(control); field && name != u"NameEF"_s) {
            QVERIFY(field->isReadOnly());
            QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }

    void windowFrameAndKeys()
    {
        loadAndAnswer();
        ReportWnd *report = mark();
        QVERIFY(report);
        QVERIFY(QTest::qWaitForWindowExposed(report));
        QCOMPARE(report->windowTitle(), u"Dodadadur Iziziv Report"_s);
        QCOMPARE(report->size(), QSize(536, 318));
        QCOMPARE(report->minimumSize(), report->maximumSize());
        QVERIFY(!report->isModal());
        QCOMPARE(report->parentWidget(), m_window);
        // The report must be centred on the main window, within 2 pixels in total.
        QVERIFY((report->frameGeometry().center() - m_window->frameGeometry().center())
                    .manhattanLength() <= 2);
        QVERIFY(!(report->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(report->PrintBtn()->isDefault());
        QCOMPARE(report->NameEF()->maxLength(), 50);
        QVERIFY(report->ReportCBox()->isChecked());
        QVERIFY(!report->ReportCluesCBox()->isChecked());

        QStringList order;
        QWidget *control = report->NameEF();
        // The loop follows the focus chain from NameEF for 11 steps. Widgets without tab focus and
        // the report itself are skipped, so the list records the tab order of the focusable
        // controls.
        for (int step = 0; step < 11; ++step) {
            order << control->objectName();
            do
                control = control->nextInFocusChain();
            while (!(control->focusPolicy() & Qt::TabFocus) || control == report);
        }
        QCOMPARE(order,
                 QStringList({u"NameEF"_s, u"PrintBtn"_s, u"CancelBtn"_s, u"CorrectEF"_s,
                              u"IncorrectEF"_s, u"PercentageEF"_s, u"ReportCBox"_s,
                              u"ReportCluesCBox"_s, u"PeekEF"_s, u"AdjustedEF"_s, u"EmailBtn"_s}));

        // The result fields cannot be edited.
        QTest::keyClicks(report->CorrectEF(), "99");
        // The typed digits are ignored and the field still reads 2.
        QCOMPARE(report->CorrectEF()->text(), u"2"_s);
        // Escape closes the report, and isOpen turns false.
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(!ReportWnd::isOpen());
        QVERIFY(!report->isVisible());
    }

    void markWithoutAPuzzle()
    {
        // With no puzzle loaded, Mark shows one "File Error" box and creates no window.
        WindowFixture::clickTool(*m_window, u"MarkTool"_s);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].text, u"File Error"_s);
        QVERIFY(!ReportWnd::latest());
    }

    void cancelAtTheConfirmation()
    {
        loadAndAnswer();
        // Cancel at the confirmation stops the marking, so the wrong X stays in place.
        m_dialogs->answer(u"Cancel"_s);
        WindowFixture::clickTool(*m_window, u"MarkTool"_s);
        QCOMPARE(m_dialogs->shown().size(), 1);
        QVERIFY(!ReportWnd::latest());
        QCOMPARE(Globals::pletter(1, 2), u"X"_s);
    }

    // Marking erases the wrong letters, stops the clock and saves nothing; the window is not
    // modal, so the player types on while its score stays as it was.
    void markShowsTheScoreAndTypingGoesOn()
    {
        loadAndAnswer();
        // Both flags start as true. Marking clears starttimer but leaves gsavecrossword set.
        m_window->starttimer = true;
        Globals::gsavecrossword = true;
        ReportWnd *report = mark();
        QVERIFY(report);
        QCOMPARE(fields(report), QStringList({u"2"_s, u"2"_s, u"50%"_s, u"1"_s, u"47%"_s}));
        QCOMPARE(report->correct, 2);
        QCOMPARE(report->icnt, 2);
        // Entries 1 and 2 hold the clues of the two wrong words, each followed by its length.
        QCOMPARE(report->reviewclues.mid(1, 2),
                 QStringList({u"Dairy animal (3)"_s, u"Third row (3)"_s}));
        // The wrong X is erased, while the right answer in lower case is kept as typed.
        QCOMPARE(Globals::pletter(1, 2), QString());
        QCOMPARE(Globals::pletter(3, 3), u"e"_s);
        QCOMPARE(m_window->playwords[2], u"CX"_s);
        QVERIFY(!m_window->starttimer);
        QVERIFY(Globals::gsavecrossword);

        // The main window is activated so the key clicks reach its across list.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->AcrossLBox()->selectRowByCode(1);
        QTest::keyClicks(m_window->AcrossLBox(), "wrx");
        // The typed letters land in upper case; the x typed last fills cell (3,3).
        QCOMPARE(Globals::pletter(3, 3), u"X"_s);
        QVERIFY(ReportWnd::isOpen());
        // The report still shows the score from the moment of marking.
        QCOMPARE(fields(report), QStringList({u"2"_s, u"2"_s, u"50%"_s, u"1"_s, u"47%"_s}));
    }

    // Mark while the window is open only brings it to the front: no second marking.
    void markAgainWhileOpen()
    {
        loadAndAnswer();
        ReportWnd *report = mark();
        QVERIFY(report);
        report->NameEF()->setText(u"kept"_s);
        report->ReportCluesCBox()->setChecked(true);
        // These changes are made while the report is open; the second Mark must touch none of
        // them.
        Globals::pletter(2, 3) = u"Q"_s;
        m_window->starttimer = true;
        Globals::peeks = 4;
        QCOMPARE(mark(), report);
        // The second Mark still shows its confirmation box, two boxes in all, and then only raises
        // the open window.
        QCOMPARE(m_dialogs->shown().size(), 2);
        QCOMPARE(Globals::pletter(2, 3), u"Q"_s);
        QVERIFY(m_window->starttimer);
        QCOMPARE(fields(report), QStringList({u"2"_s, u"2"_s, u"50%"_s, u"1"_s, u"47%"_s}));
        QCOMPARE(report->NameEF()->text(), u"kept"_s);
        QVERIFY(report->ReportCluesCBox()->isChecked());
    }

    // A closed window keeps its score; the next Mark makes a new, empty window and marks anew.
    void newMarkingAfterClose()
    {
        loadAndAnswer();
        ReportWnd *first = mark();
        QVERIFY(first);
        first->NameEF()->setText(u"someone"_s);
        first->ReportCluesCBox()->setChecked(true);
        // Cancel closes the window, but latest() still returns it with its score. reporttype stays
        // 0 because nothing was printed.
        QTest::mouseClick(first->CancelBtn(), Qt::LeftButton);
        QVERIFY(!ReportWnd::isOpen());
        QCOMPARE(ReportWnd::latest(), first);
        QCOMPARE(first->percent, 50);
        QCOMPARE(first->reporttype, 0);

        // These letters complete the down word in column 1 and the across word in row 3. All four
        // words are then right: 4, 0, 100%, and 95% with the one peek.
        Globals::pletter(1, 2) = u"O"_s;
        Globals::pletter(1, 3) = u"W"_s;
        Globals::pletter(2, 3) = u"R"_s;
        ReportWnd *second = mark();
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->NameEF()->text(), QString());
        QVERIFY(second->ReportCBox()->isChecked());
        QCOMPARE(fields(second), QStringList({u"4"_s, u"0"_s, u"100%"_s, u"1"_s, u"95%"_s}));
        QCOMPARE(second->icnt, 0);
        second->close(); // the close box
        QVERIFY(!ReportWnd::isOpen());
    }

    // A window whose button action still runs (as a printout does, after closing the window)
    // is not deleted under it when the player marks again meanwhile; it goes once it is done.
    void retiredWindowOutlivesItsAction()
    {
        loadAndAnswer();
        QPointer<ReportWnd> first = mark();
        QVERIFY(first);
        QPointer<ReportWnd> second;
        bool survived = false;
        // This runs while the Email click is still being handled. It closes the first window,
        // marks again, flushes deferred deletions, and records whether the first window still
        // exists.
        ReportWnd::openUrl = [&](const QUrl &) {
            first->close();
            second = mark();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            survived = !first.isNull();
        };
        QTest::mouseClick(first->EmailBtn(), Qt::LeftButton);
        QVERIFY(survived);
        QVERIFY(second && second != first);
        // Once the click has returned, flushing deferred deletions removes the first window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(ReportWnd::latest(), second.data());
    }

    void printKeepsTheNameAndTheChoice_data()
    {
        QTest::addColumn<bool>("withClues");
        // Printing sets reporttype to 1 for Report Only and 2 for Report and Incorrect Clues.
        QTest::addColumn<qint64>("reporttype");
        QTest::newRow("Report Only") << false << 1LL;
        QTest::newRow("Report and Incorrect Clues") << true << 2LL;
    }
    void printKeepsTheNameAndTheChoice()
    {
        QFETCH(bool, withClues);
        QFETCH(qint64, reporttype);
        loadAndAnswer();
        ReportWnd *report = mark();
        QVERIFY(report);
        if (withClues)
            QTest::mouseClick(report->ReportCluesCBox(), Qt::LeftButton);
        // The name is typed in lower case and stored in Globals::playername with each word
        // capitalised.
        QTest::keyClicks(report->NameEF(), "jane smith");
        QTest::keyClick(report->NameEF(), Qt::Key_Return); // the default button
        QVERIFY(!ReportWnd::isOpen());
        QCOMPARE(Globals::playername, u"Jane Smith"_s);
        QCOMPARE(report->reporttype, reporttype);
        // The score kept by the window is unchanged after printing.
        QCOMPARE(report->score().correct, 2);
    }

    // The e-mail tells of the puzzle that was marked, even after another one was opened.
    void emailSendsTheLinkAndCloses()
    {
        loadAndAnswer();
        Globals::gtime = u"3:05"_s;
        ReportWnd *report = mark();
        QVERIFY(report);
        // These globals change after marking, but the body must still show 2/4 and Small.qlptext
        // from the marked state.
        Globals::totalwords = 30;
        Globals::currentfile = u"Other.qlptext"_s;
        // The & and # must survive URL encoding; the query items are compared in fully decoded
        // form.
        QTest::keyClicks(report->NameEF(), "tom & jerry #1");
        QTest::mouseClick(report->EmailBtn(), Qt::LeftButton);
        QVERIFY(!ReportWnd::isOpen());
        QCOMPARE(Globals::playername, u"Tom & Jerry #1"_s);
        QCOMPARE(m_opened.size(), 1);
        const QUrlQuery query(m_opened[0]);
        QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded),
                 u"Crossword Results for - Tom & Jerry #1"_s);
        const QString body = query.queryItemValue(u"body"_s, QUrl::FullyDecoded);
        // The body's fields are separated by carriage returns.
        QVERIFY(body.contains(u"\rFilename:  Small.qlptext\rCorrect:  2/4\rIncorrect:  2\r"_s));
        QVERIFY(body.endsWith(u"Peeks:  1\rTime:  3:05\r"_s));
    }

    // Email and Print tell of the puzzle as it was marked, whatever happened while the window
    // stood open: a peek, or another puzzle opened; the clock's text moved on in both.
    void reportsTellOfTheMarkedPuzzle_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("print");
        QTest::newRow("a peek, then Email") << u"peek"_s << false;
        QTest::newRow("a peek, then Print") << u"peek"_s << true;
        QTest::newRow("another puzzle, then Email") << u"open"_s << false;
        QTest::newRow("another puzzle, then Print") << u"open"_s << true;
    }
    void reportsTellOfTheMarkedPuzzle()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, print);
        if (print && !havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        loadAndAnswer();
        Globals::Puzzletitle = u"Marked Puzzle"_s;
        Globals::instructions = u"As marked."_s;
        Globals::gtime = u"3:05"_s;
        ReportWnd *report = mark();
        QVERIFY(report);
        report->ReportCluesCBox()->setChecked(true);

        if (meanwhile == u"peek"_s) {
            // The answer confirms the vowel-showing prompt. That counts as a peek and raises peeks
            // from 1 to 2.
            m_dialogs->answer(u"OK"_s);
            m_window->OptionsShowVowels()->trigger();
            QCOMPARE(Globals::peeks, 2);
            m_window->Timer2_Action();
        } else {
            // Opening another puzzle replaces the title and resets peeks to 0.
            FileRoads::open(FileRoads::Road::FileOpen,
                            QStringLiteral(QLP_FIXTURES "/puzzle/tiny.qlptext"), *m_dialogs);
            QCOMPARE(Globals::Puzzletitle, u"Tiny Puzzle"_s);
            QCOMPARE(Globals::peeks, 0);
        }
        // The clock text moves on, yet both reports must still say 3:05.
        Globals::gtime = u"0:01"_s;
        QVERIFY(ReportWnd::isOpen());

        if (!print) {
            QTest::mouseClick(report->EmailBtn(), Qt::LeftButton);
            QCOMPARE(m_opened.size(), 1);
            const QString body =
                QUrlQuery(m_opened[0]).queryItemValue(u"body"_s, QUrl::FullyDecoded);
            QVERIFY2(body.endsWith(u"\rFilename:  Small.qlptext\rCorrect:  2/4\rIncorrect:  2\r"
                                   u"Percentage:  50 %\rAdjusted Score:  47 %\rPeeks:  1\r"
                                   u"Time:  3:05\r"_s),
                     qPrintable(body));
            return;
        }
        // A short sheet, so the second wrong word's clue goes to a continuation page.
        m_dialogs->answerPageSetup(true, [](QPrinter &printer) {
            // The page size is 612 by 300 points.
            printer.setPageSize(QPageSize(QSizeF(612, 300), QPageSize::Point));
        });
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"report.pdf"_s);
        m_dialogs->answerPrint(pdf);
        QTest::mouseClick(report->PrintBtn(), Qt::LeftButton);
        const QList<PdfPage> pages = pdfWords(pdf);
        // The short page splits the report into exactly two pages.
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pageText(pages[0]).contains(u"Correct Answers: 2/4 Incorrect Answers: 2 "
                                             u"Percentage Correct: 50 % Adjusted Score: 47 % "
                                             u"Peeks: 1 Time: 3:05"_s),
                 qPrintable(pageText(pages[0])));
        // The continuation page starts with the marked title, the instructions and the page
        // number.
        QVERIFY2(pageText(pages[1]).startsWith(u"Marked Puzzle As marked. (Page 2)"_s),
                 qPrintable(pageText(pages[1])));
    }
};

QTEST_MAIN(TestReportWnd)
#include "TestReportWnd.moc"
