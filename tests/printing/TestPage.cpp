/*
 * Tests of the page layout used for printing. RecordedJob gives a Page that draws into a
 * RecordingGraphics, and each test reads the recorded DrawCalls back to check geometry, text
 * placement and wrapping, line advance and sheet changes, columns, the header, footer and frame,
 * page ranges and cancellation. NotingReport subclasses ReportTemplate and records which event
 * hooks runOn calls, in what order, and where the page's line stands when the body is drawn. init
 * sets the Globals the layout reads and clears the cancel hook; cleanup clears the hook again so
 * that a test that installs one cannot affect the next.
 */
#include "LineMetrics.h"
#include "PageFixture.h"
#include "printing/ReportTemplate.h"
#include "puzzle/Globals.h"
#include "puzzle/PageSetupSettings.h"
#include "support/FakeDialogs.h"

#include <QPageLayout>
#include <QPrinter>

#include <QTest>

using namespace Qt::StringLiterals;
using Printing::DrawCall;

namespace {

// A report that notes the events it gets and the page's line at each.
class NotingReport : public Printing::ReportTemplate
{
public:
    // Hook names in the order they are called.
    QStringList events;
    // Stays -1 unless DrawBody runs; reportEvents compares it with 100 plus two line heights.
    qint64 lineAtBody = -1;
    bool printingAtBody = false;

protected:
    void Event_DefineMargins() override { events << u"DefineMargins"_s; }
    void Event_DefineHeaders() override { events << u"DefineHeaders"_s; }
    void Event_DefineFooters() override { events << u"DefineFooters"_s; }
    void Event_DefineColumns() override
    {
        events << u"DefineColumns"_s;
        // After this single AddColumn, DrawTitle records the column count minus one, which
        // reportEvents expects to be 1.
        myPage->AddColumn(u"one"_s, 1, 0);
    }
    void Event_DrawTitle() override
    {
        events << u"DrawTitle:%1"_s.arg(myPage->Columns().size() - 1);
        // Puts the line at 100 so that reportEvents can measure how far the page moves before
        // DrawBody.
        myPage->CurrentLine = 100;
    }
    void Event_DrawBody() override
    {
        events << u"DrawBody"_s;
        lineAtBody = myPage->CurrentLine;
        // Records whether a print job is running while the body is drawn.
        printingAtBody = myPrinter->isPrinting();
    }
};

} // namespace

class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Globals::printborder = false;
        Globals::printclues = true;
        Globals::cluecolumns = 2;
        // An empty function removes any cancel hook, so no job sees a cancel left by an earlier
        // test.
        Printing::Printer::setUserCancelled({});
    }
    void cleanup() { Printing::Printer::setUserCancelled({}); }

    void geometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("reportLayout");
        QTest::addColumn<QList<qint64>>("expected");
        // left, top, width, height, right, bottom, header bottom, body top, body bottom,
        // body last line, footer top, footer bottom
        QTest::newRow("letter, report margins")
            << 612.0 << 792.0 << true
            << QList<qint64>{21, 28, 568, 727, 589, 755, 64, 65, 718, 715, 719, 754};
        QTest::newRow("a4, report margins")
            << 595.0 << 842.0 << true
            << QList<qint64>{21, 28, 551, 777, 572, 805, 64, 65, 768, 765, 769, 804};
        QTest::newRow("letter, start values")
            << 612.0 << 792.0 << false
            << QList<qint64>{72, 72, 468, 648, 540, 720, 72, 73, 719, 716, 720, 719};
    }
    void geometry()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, reportLayout);
        QFETCH(QList<qint64>, expected);
        RecordedJob job(width, height);
        if (reportLayout)
            job.useReportLayout();
        const Printing::Page &p = *job.page;
        const QList<qint64> got{p.PrintAreaLeft(),   p.PrintAreaTop(),   p.PrintAreaWidth(),
                                p.PrintAreaHeight(), p.PrintAreaRight(), p.PrintAreaBottom(),
                                p.HeaderBottom(),    p.BodyTop(),        p.BodyBottom(),
                                p.BodyLastLine(),    p.FooterTop(),      p.FooterBottom()};
        QCOMPARE(got, expected);
        // The first body line is the body top, and the header starts at the top of the print area.
        QCOMPARE(p.BodyFirstLine(), p.BodyTop());
        QCOMPARE(p.HeaderTop(), p.PrintAreaTop());
    }

    void textPlacement_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("left") << u"left"_s;
        QTest::newRow("centre") << u"centre"_s;
        QTest::newRow("right") << u"right"_s;
        QTest::newRow("centred on the sheet") << u"sheet"_s;
    }
    // Every way of drawing puts the first text on the first body line, at the x the text's
    // measured width gives, with the width from there to the right edge of the print area.
    void textPlacement()
    {
        QFETCH(QString, how);
        RecordedJob job;
        job.useReportLayout();
        Printing::Page &p = *job.page;
        const QString text = u"Quorlin printed words"_s;
        const double w = job.g->stringWidth(text);
        qint64 x = 0;
        qint64 width = 0;
        if (how == u"left"_s) {
            p.DrawLeft(text);
            // Left: the text starts at the print area's left, 21, and may use its whole width,
            // 568.
            x = 21;
            width = 568;
        } else if (how == u"centre"_s) {
            p.DrawCenter(text);
            // Centre: both halves are truncated integers. For example, a text width of 100.7 gives
            // x = 21+284-50 = 255 and width 589-255 = 334.
            x = 21 + 568 / 2 - qint64(w) / 2;
            width = 589 - x;
        } else if (how == u"right"_s) {
            p.DrawRight(text);
            // Right: the text ends 2 dots before the right edge, 589, and x is truncated.
            x = qint64(589 - w - 2);
            width = 589 - x;
        } else {
            p.DrawCenterInstruct(text);
            // Sheet: centred on the 612-wide sheet rather than the print area.
            x = 612 / 2 - qint64(w) / 2;
            width = qint64(612.0 - double(x));
        }
        const QList<DrawCall> texts = job.g->texts();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, text);
        QCOMPARE(texts[0].x, double(x));
        // y is the body top, 65, in every case.
        QCOMPARE(texts[0].y, 65.0);
        QCOMPARE(texts[0].width, double(width));
        QVERIFY(texts[0].condense);
        if (how == u"sheet"_s)
            QCOMPARE(p.CurrentLine, qint64(65 + job.g->stringHeight(text, double(width - 20))));
        else
            QCOMPARE(p.CurrentLine, 65);
    }

    // Instructions that would not lie inside the print area centred on one line (72 to 540 with
    // the start values) wrap there from its left edge, in at most four lines, cut with "...".
    void instructionsWrapInsideThePrintAreaWhenTooWide_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("lines");
        QTest::newRow("just wider than the print area") << 1 << 2;
        QTest::newRow("two hundred words") << 200 << 4;
    }
    void instructionsWrapInsideThePrintAreaWhenTooWide()
    {
        QFETCH(int, words);
        QFETCH(int, lines);
        RecordedJob job;
        Printing::Page &p = *job.page;
        // Empty instructions draw nothing and leave the line where it is.
        p.DrawCenterInstruct(QString());
        QCOMPARE(p.CurrentLine, 0);
        QVERIFY(job.g->texts().isEmpty());
        QString text = u"wide "_s.repeated(words).trimmed();
        // 468 is the print area width with start values, 540-72.
        while (job.g->stringWidth(text) <= 468) // as few words as are too wide
            text += u" wide"_s;
        QVERIFY(job.g->stringWidth(text) > 468);
        // For the short row the text would still fit on one line across the sheet less 20, so the
        // wrapping comes from the print area alone.
        if (lines < 4) // one line across the sheet before
            QVERIFY(job.g->stringWidth(text) < 612 - 20);
        p.DrawCenterInstruct(text);
        const DrawCall drawn = job.g->texts().value(0);
        // Wrapped text starts at the print area's left, 72, spans its width and is not condensed.
        QCOMPARE(drawn.x, 72.0);
        QCOMPARE(drawn.width, 468.0);
        QVERIFY(!drawn.condense);
        // So many lines of the font, one under the other, as its own metrics space them.
        const double height = linesHeight(*job.g, lines);
        QCOMPARE(job.g->stringHeight(drawn.text, 468), height);
        QCOMPARE(drawn.text == text, lines < 4);
        if (lines == 4)
            QVERIFY(drawn.text.endsWith(QChar(0x2026)));
        // The line ends the wrapped height below the first body line.
        QCOMPARE(p.CurrentLine, qint64(double(p.BodyFirstLine()) + height));
    }

    void lineHeightAndNextLine()
    {
        RecordedJob job;
        job.useReportLayout();
        Printing::Page &p = *job.page;
        job.g->setTextSize(10);
        // Line height is the text ascent plus 3, rounded; for example, an ascent of 9.4 gives 12.
        const qint64 lineHeight = qint64(std::round(job.g->textAscent() + 3));
        QCOMPARE(p.LineHeight(), lineHeight);
        p.CurrentLine = 100;
        p.NextLine(1.5);
        // NextLine moves by lines times the line height, truncated: 1.5 lines from 100 gives
        // 100+1.5*lineHeight.
        QCOMPARE(p.CurrentLine, qint64(100 + lineHeight * 1.5));
        // Lines kept with the block after them: the lines must not change the sheet, and the
        // block on the line they end on must end inside the body (BodyBottom + 10, as clues).
        p.CurrentLine = p.BodyLastLine() - 2 * lineHeight;
        // From two line heights above the last line, two lines end exactly on it. A block 9 past
        // BodyBottom from there still fits; one of 10 does not.
        QVERIFY(p.fitsWithNext(2, p.BodyBottom() + 9 - p.BodyLastLine()));
        QVERIFY(!p.fitsWithNext(2, p.BodyBottom() + 10 - p.BodyLastLine()));
        // One dot lower, the two lines pass the last line, so even an empty block fails.
        p.CurrentLine += 1;
        QVERIFY(!p.fitsWithNext(2, 0));
        // The room a block has above two lines and 50 dots more of body.
        p.CurrentLine = 100;
        // With a block the room is measured to BodyBottom, and with none to BodyLastLine; asking
        // does not move the line.
        QCOMPARE(100 + p.roomAbove(2, 50) + 2 * lineHeight + 50, p.BodyBottom());
        QCOMPARE(100 + p.roomAbove(2, 0) + 2 * lineHeight, p.BodyLastLine());
        QCOMPARE(p.CurrentLine, 100);
        // Exactly onto the last line is accepted; one dot more changes the sheet.
        p.CurrentLine = p.BodyLastLine() - lineHeight;
        p.NextLine(1);
        QCOMPARE(p.CurrentLine, p.BodyLastLine());
        QCOMPARE(p.Number(), 1);
        // One dot past the last line starts sheet 2, and all three line positions restart 20 below
        // the first body line.
        p.CurrentLine = p.BodyLastLine() - lineHeight + 1;
        p.NextLine(1);
        QCOMPARE(p.Number(), 2);
        QCOMPARE(p.CurrentLine, p.BodyFirstLine() + 20);
        QCOMPARE(p.CurrentLineAcross, p.BodyFirstLine() + 20);
        QCOMPARE(p.CurrentLineDown, p.BodyFirstLine() + 20);
    }

    void columns()
    {
        RecordedJob job;
        job.useReportLayout();
        Printing::Page &p = *job.page;
        // Widths are in inches at 72 per inch and truncated: 0.5 gives 36, 3.3 gives 237 and 0.4
        // gives 28. Lefts add up from 21: 57, 294, 322.
        p.AddColumn(QString(), 0.5, 0);
        p.AddColumn(u"Across Clues"_s, 3.3, 0.1);
        p.AddColumn(QString(), 0.4, 0);
        p.AddColumn(u"Down Clues"_s, 3.3, 0.1);
        // Alignment 2 puts column 1's text so that it ends 2 dots before the next column's left,
        // 57.
        p.column(1).Alignment = 2;
        // Columns are numbered from 1, so 0 and 5 do not exist with four columns.
        QCOMPARE(p.ColumnExists(0), false);
        QCOMPARE(p.ColumnExists(4), true);
        QCOMPARE(p.ColumnExists(5), false);
        const QList<qint64> widths{p.column(1).Width, p.column(2).Width, p.column(3).Width,
                                   p.column(4).Width};
        QCOMPARE(widths, (QList<qint64>{36, 237, 28, 237}));
        QCOMPARE(
            (QList<qint64>{p.ColumnLeft(1), p.ColumnLeft(2), p.ColumnLeft(3), p.ColumnLeft(4)}),
            (QList<qint64>{21, 57, 294, 322}));
        // A missing column draws nothing and sets ColumnWidthPixels to 0.
        p.DrawColumn(5, u"none"_s);
        QCOMPARE(p.ColumnWidthPixels, 0);
        QVERIFY(job.g->texts().isEmpty());
        p.CurrentLine = 300;
        p.CurrentLineAcross = 300;
        // Column 4 is drawn on CurrentLineDown, 320, while column 1 uses CurrentLine, 300.
        p.CurrentLineDown = 320;
        p.DrawColumn(1, u"12)"_s);
        QCOMPARE(p.ColumnWidthPixels, 36);
        p.DrawColumn(2, u"A clue"_s);
        // The 0.1 inch inset (7 dots) on each side narrows 237 to 223 and moves column 2's text to
        // 57+7 = 64, and column 4's to 322+7 = 329.
        QCOMPARE(p.ColumnWidthPixels, 223);
        p.DrawColumn(4, u"Down clue"_s);
        const QList<DrawCall> texts = job.g->texts();
        QCOMPARE(texts[0].x, double(qint64(57 - job.g->stringWidth(u"12)"_s) - 2)));
        QCOMPARE(texts[0].y, 300.0);
        QCOMPARE(texts[1].x, 64.0);
        QCOMPARE(texts[1].width, 223.0);
        QVERIFY(!texts[1].condense);
        QCOMPARE(texts[2].x, 329.0);
        QCOMPARE(texts[2].y, 320.0);
        // The divider right of column 2 runs from 10 above the page's line to the lower list.
        const DrawCall divider = job.g->calls(DrawCall::Kind::Line).last();
        // x is column 3's left, 294; y is 300-10; the height field holds 320, the Down list's
        // line.
        QCOMPARE(divider.x, 294.0);
        QCOMPARE(divider.y, 290.0);
        QCOMPARE(divider.height, 320.0);
    }

    void bandsAndFrame()
    {
        // With printborder on, the frame and the footer's white label are drawn.
        Globals::printborder = true;
        RecordedJob job;
        job.useReportLayout();
        Printing::Page &p = *job.page;
        p.Header.FontSize = 9;
        p.Header.TextRight = u"1/2/27 3:04 PM     "_s;
        p.Footer.FontSize = 9;
        p.Footer.TextCenter = u"Page *PageNumber* of *PageNumber*"_s;
        p.CurrentLine = 200;
        job.g->setTextSize(14);
        p.DrawHeaderAndFooter();
        // Drawing the bands leaves both the page's line and the text size as they were.
        QCOMPARE(p.CurrentLine, 200);
        QCOMPARE(job.g->textSize(), 14.0);
        const DrawCall frame = job.g->calls(DrawCall::Kind::RoundRect).value(0);
        QCOMPARE((QList<double>{frame.x, frame.y, frame.width, frame.height, frame.arcWidth}),
                 (QList<double>{21, 28, 568, 714, 20}));
        QCOMPARE(frame.penWidth, 2);
        const DrawCall label = job.g->calls(DrawCall::Kind::Fill).value(0);
        QCOMPARE((QList<double>{label.x, label.y, label.width, label.height}),
                 (QList<double>{121, 734, 368, 15}));
        QCOMPARE(label.colour, QColor(Qt::white));
        QList<DrawCall> texts;
        for (const DrawCall &t : job.g->texts())
            if (!t.text.isEmpty())
                texts.append(t);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, p.Header.TextRight);
        QCOMPARE(texts[0].textSize, 9.0);
        // Both *PageNumber* fields become 1 on a single sheet.
        QCOMPARE(texts[1].text, u"Page 1 of 1"_s);
        QCOMPARE(texts[1].y, 745.0);

        Globals::printborder = false;
        job.g->clear();
        p.DrawHeaderAndFooter();
        // With printborder off, the same call records nothing, not even the header and footer
        // texts set above.
        QVERIFY(job.g->calls().isEmpty());
    }

    // Runs the line down until the page stops, as a layout does; returns the sheets begun.
    static qint64 runToTheEnd(RecordedJob &job, qint64 limit)
    {
        Printing::Page &p = *job.page;
        p.DrawLeft(u"start"_s);
        // limit only bounds the loop, in case the page never stops.
        while (!p.stopped() && p.Number() <= limit) {
            p.DrawLeft(u"line %1"_s.arg(p.Number()));
            p.NextLine(10);
        }
        return p.Number();
    }

    void pageRange_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("emitted"); // nextPage calls on the context
        // 3 to 5 ends sheets 3 and 4 with nextPage, and 1 to 1 ends none.
        QTest::newRow("3 to 5") << qint64(3) << qint64(5) << qint64(2);
        QTest::newRow("1 to 1") << qint64(1) << qint64(1) << qint64(0);
    }
    // Sheets before the range are laid out on one sheet and cleared; the range's sheets are
    // ended with nextPage; the drawing stops when the last sheet of the range overflows.
    void pageRange()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(qint64, emitted);
        RecordedJob job(612, 792, first, last);
        job.useReportLayout();
        job.g->setTextSize(10);
        const qint64 reached = runToTheEnd(job, 50);
        QVERIFY(job.page->stopped());
        // Drawing stops on the last sheet of the range, not on the limit.
        QCOMPARE(reached, last);
        QVERIFY(!job.log->aborted);
        QCOMPARE(job.log->of(DrawCall::Kind::NextPage).size(), emitted);
        // Every sheet up to the last of the range was laid out; nothing after it.
        for (qint64 sheet = 1; sheet <= last; ++sheet)
            QVERIFY(job.log->textsOn(sheet).contains(u"line %1"_s.arg(sheet)));
        QVERIFY(job.log->textsOn(last + 1).isEmpty());
        // The sheets before the range share the context's first sheet and are cleared.
        if (first > 1) {
            const QList<DrawCall> clears = job.log->of(DrawCall::Kind::Clear);
            // The first clear is on the context's sheet 1 and covers the full 612 width.
            QCOMPARE(clears.value(0).sheet, 1);
            QCOMPARE(clears.value(0).width, 612.0);
        }
    }

    void printerSetupAndDialog()
    {
        Printing::Printer plain;
        // A printer with no setup is not printing and has no offsets and a resolution of 72 in
        // both directions.
        QVERIFY(!plain.isPrinting());
        QCOMPARE(plain.LeftOffset(), 0);
        QCOMPARE(plain.TopOffset(), 0);
        QCOMPARE(plain.HorizontalResolution(), 72);
        QCOMPARE(plain.VerticalResolution(), 72);

        const QPageLayout legal(QPageSize(QPageSize::Legal), QPageLayout::Landscape,
                                QMarginsF(10, 20, 30, 40), QPageLayout::Point);
        // A setup string built from a page layout brings back its size and orientation.
        Printing::Printer kept(Puzzle::pageSetupString(legal));
        QCOMPARE(kept.setup().pageLayout().pageSize().id(), QPageSize::Legal);
        QCOMPARE(kept.setup().pageLayout().orientation(), QPageLayout::Landscape);
        // Checks that the kept setup really differs from the default, so the checks above prove
        // something.
        QVERIFY(kept.setup().pageLayout().pageSize().id() !=
                    plain.setup().pageLayout().pageSize().id() ||
                plain.setup().pageLayout().orientation() != QPageLayout::Landscape);

        FakeDialogs dialogs;
        // An empty answer declines the print dialog: no job is returned and none starts. The
        // dialog is asked once, with a page range offered.
        dialogs.answerPrint(QString());
        QVERIFY(plain.StartPrintingWithDialog(nullptr) == nullptr);
        QVERIFY(!plain.isPrinting());
        QCOMPARE(dialogs.printDialogs().size(), 1);
        QVERIFY(dialogs.printDialogs().first().pageRange);
    }

    void reportEvents()
    {
        NotingReport report;
        auto g = std::make_unique<Printing::RecordingGraphics>();
        g->setTextSize(10);
        const qint64 lineHeight = qint64(std::round(g->textAscent() + 3));
        // runOn runs every hook on the given graphics and sizes without any dialog.
        report.runOn(std::move(g), 792, 612);
        QCOMPARE(report.events,
                 (QStringList{u"DefineMargins"_s, u"DefineHeaders"_s, u"DefineFooters"_s,
                              u"DefineColumns"_s, u"DrawTitle:1"_s, u"DrawBody"_s}));
        // DrawTitle left the line at 100; before DrawBody the page moved it down two lines.
        QCOMPARE(report.lineAtBody, 100 + 2 * lineHeight);
        QVERIFY(report.printingAtBody);
        QVERIFY(!report.myPrinter->isPrinting());

        FakeDialogs dialogs;
        NotingReport cancelled;
        // With the fake dialogs given no answer, Run starts no job and calls no hook.
        cancelled.Run(true, nullptr);
        QVERIFY(cancelled.events.isEmpty());
        QVERIFY(!cancelled.myPrinter->isPrinting());
    }

    void cancelledJobStops()
    {
        RecordedJob job;
        job.useReportLayout();
        int asked = 0;
        // The hook says cancelled from its fourth call on.
        Printing::Printer::setUserCancelled([&asked] { return ++asked > 3; });
        const qint64 reached = runToTheEnd(job, 50);
        QVERIFY(job.page->stopped());
        // The cancel stops the run before a fifth sheet, and the job ends.
        QVERIFY(reached < 5);
        QVERIFY(!job.printer.isPrinting());
        // Once seen, the cancel holds even when the source would say otherwise.
        Printing::Printer::setUserCancelled({});
        QVERIFY(!job.printer.isPrinting());
        QVERIFY(job.printer.cancelled());
        // The log marks the job as aborted.
        QVERIFY(job.log->aborted);
    }
};

QTEST_MAIN(TestPage)
#include "TestPage.moc"
