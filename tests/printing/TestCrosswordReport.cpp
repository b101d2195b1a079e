#include "../grid/SmallPuzzle.h"
#include "LineMetrics.h"
#include "LongPuzzle.h"
#include "PageFixture.h"
#include "printing/CrosswordReport.h"
#include "printing/RecordingGraphics.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using Printing::DrawCall;

namespace {

// The line height the page uses for a font.
qint64 lineHeight(double size, bool bold = false, const QString &font = QString())
{
    Printing::RecordingGraphics g;
    g.setTextFont(font);
    g.setTextSize(size);
    g.setBold(bold);
    return qint64(std::round(g.textAscent() + 3));
}

double widthOf(const QString &text, double size, bool bold, bool underline, bool italic = false)
{
    Printing::RecordingGraphics g;
    g.setTextSize(size);
    g.setBold(bold);
    g.setUnderline(underline);
    g.setItalic(italic);
    return g.stringWidth(text);
}

DrawCall findText(const Printing::Recording &log, const QString &text)
{
    for (const DrawCall &t : log.texts())
        if (t.text == text)
            return t;
    return {};
}

// The first text drawn with these settings (the title is the bold one, the instructions the
// italic one).
DrawCall firstDrawn(const Printing::Recording &log, bool bold, bool italic)
{
    for (const DrawCall &t : log.texts())
        if (t.bold == bold && t.italic == italic && t.sheet == 1 && t.textSize > 9)
            return t;
    return {};
}

// Lines of the page's default font needed to hold a text wrapped at width: as many as its
// height holds whole lines.
int linesOf(const QString &text, double size, double width, bool italic = false)
{
    Printing::RecordingGraphics g;
    g.setTextSize(size);
    g.setItalic(italic);
    return int(std::lround(g.stringHeight(text, width) / g.textHeight()));
}

} // namespace

class TestCrosswordReport : public QObject
{
    Q_OBJECT

    FakePlayerView m_view;

    // Runs the printout on a recording Letter sheet, pages first..last.
    std::shared_ptr<Printing::Recording> print(qint64 first = 1,
                                               qint64 last = std::numeric_limits<int>::max())
    {
        return printOn(612, 792, first, last);
    }
    std::shared_ptr<Printing::Recording> printOn(qint64 width, qint64 height, qint64 first = 1,
                                                 qint64 last = std::numeric_limits<int>::max())
    {
        auto g = std::make_unique<Printing::RecordingGraphics>(width, height, first, last);
        auto log = g->log();
        Printing::CrosswordReport report(m_view);
        report.runOn(std::move(g), height, width);
        return log;
    }

private slots:
    void init()
    {
        Globals::initialise();
        Printing::Printer::setUserCancelled({});
        m_view.playgrid.fill(0);
        m_view.plettercase = 1;
        Globals::printclues = true;
        Globals::printborder = true;
        Globals::wordlisttype = 1;
        Globals::Puzzletitle = u"Harbour Words"_s;
        Globals::instructions = u"Fill in the grid"_s;
        SmallPuzzle::workedExample();
    }
    void cleanup() { Printing::Printer::setUserCancelled({}); }

    void firstPage()
    {
        const auto log = print();
        const qint64 l10 = lineHeight(10);

        const DrawCall title = findText(*log, Globals::Puzzletitle);
        QCOMPARE(title.y, 65.0);
        QCOMPARE(title.x,
                 double(21 + 284 - qint64(widthOf(Globals::Puzzletitle, 30, true, true)) / 2));
        QVERIFY(title.bold && title.underline);
        QCOMPARE(title.textSize, 30.0);

        const DrawCall instructions = findText(*log, Globals::instructions);
        const qint64 instructionsLine = 65 + 2 * l10;
        QCOMPARE(instructions.y, double(instructionsLine));
        QVERIFY(instructions.italic && !instructions.bold && !instructions.underline);

        Printing::RecordingGraphics measure;
        measure.setTextSize(10);
        measure.setItalic(true);
        const qint64 sw = qint64(measure.stringWidth(Globals::instructions));
        const qint64 x = 306 - sw / 2;
        const qint64 gridLine =
            qint64(double(instructionsLine) +
                   measure.stringHeight(Globals::instructions, double(612 - x - 20))) +
            2 * l10;
        const DrawCall firstFrame = log->of(DrawCall::Kind::Rect).value(1); // after the label box
        QCOMPARE(firstFrame.x, 56.0 + 210);
        QCOMPARE(firstFrame.y, double(gridLine - 20));

        const qint64 headings = gridLine + 3 * 20;
        const DrawCall across = findText(*log, u"Across Clues"_s);
        const DrawCall down = findText(*log, u"Down Clues"_s);
        QCOMPARE((QList<double>{across.x, across.y, down.x, down.y}),
                 (QList<double>{64, double(headings), 329, double(headings)}));
        QVERIFY(across.bold && across.underline && across.textSize == 14);
        // The headings keep the font the grid's last text left: here a clue number's Times.
        QCOMPARE(across.fontName, u"Times"_s);
        const qint64 l14 = lineHeight(14, false, u"Times"_s);

        const DrawCall number = findText(*log, u"1)"_s);
        const DrawCall clue = findText(*log, u"Clue for CARD"_s);
        QCOMPARE(number.y, double(headings + 2 * l14));
        QCOMPARE(clue.y, double(headings + 2 * l14));
        QCOMPARE(clue.x, 64.0);
        QCOMPARE(clue.width, 223.0);
        QCOMPARE(findText(*log, u"Clue for COW"_s).x, 329.0);
        QVERIFY(!clue.bold && !clue.underline);

        // Header and footer, once on the one sheet.
        QCOMPARE(log->of(DrawCall::Kind::RoundRect).size(), 1);
        QVERIFY(findText(*log, Printing::footerNotice() + QString(11, u' ') + u"Page 1"_s).y ==
                745.0);
        QCOMPARE(lastSheet(*log), 1);
    }

    // The title shrinks from 30 points until it fits the print area (21 to 589 on Letter), down
    // to 12 points; only then is it cut, with "...".
    void titleFitsThePrintArea_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fit");
        QTest::newRow("fits at 30 points") << u"Harbour Words"_s << u"kept"_s;
        QTest::newRow("forty characters")
            << u"The Great Harbour and River Crossword No 7"_s << u"shrunk"_s;
        QTest::newRow("too wide at 12 points") << u"Harbour Words "_s.repeated(12) << u"cut"_s;
    }
    void titleFitsThePrintArea()
    {
        QFETCH(QString, title);
        QFETCH(QString, fit);
        Globals::Puzzletitle = title;
        const auto log = print();
        const DrawCall drawn = firstDrawn(*log, true, false);
        QVERIFY(drawn.underline);
        QCOMPARE(drawn.y, 65.0);
        const double width = widthOf(drawn.text, drawn.textSize, true, true);
        QVERIFY2(drawn.x >= 21 && drawn.x + width <= 589 + 1,
                 qPrintable(u"%1 + %2"_s.arg(drawn.x).arg(width)));
        if (fit == u"kept"_s) {
            QCOMPARE(drawn.textSize, 30.0);
            QCOMPARE(drawn.text, title);
        } else if (fit == u"shrunk"_s) {
            QVERIFY(drawn.textSize < 30 && drawn.textSize >= 12);
            QCOMPARE(drawn.text, title);
            QVERIFY(widthOf(title, drawn.textSize + 1, true, true) > 568); // as large as fits
        } else {
            QCOMPARE(drawn.textSize, 12.0);
            QVERIFY(drawn.text.endsWith(QChar(0x2026)));
            QVERIFY(title.startsWith(drawn.text.chopped(1)));
            QVERIFY(width > 568 - widthOf(u"Harbour"_s, 12, true, true));
        }
    }

    // Instructions too wide for one line wrap inside the print area, inside the frame (its
    // 2-dot pen and 4 dots clear) when Border is on, in at most four lines; the rest is cut
    // with "...", so even the largest grid stays clear of the footer band.
    void instructionsWrapInsideThePrintArea_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("sentences");
        QTest::addColumn<bool>("cut");
        QTest::newRow("two lines") << false << 6 << false;
        QTest::newRow("two lines, in the frame") << true << 6 << false;
        QTest::newRow("forty lines, in the frame") << true << 120 << true;
    }
    void instructionsWrapInsideThePrintArea()
    {
        QFETCH(bool, border);
        QFETCH(int, sentences);
        QFETCH(bool, cut);
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        Globals::printborder = border;
        Globals::instructions = u"Read each clue, then write its answer. "_s.repeated(sentences);
        const auto log = print();
        const DrawCall drawn = firstDrawn(*log, false, true);
        const double left = border ? 27 : 21;
        const double right = border ? 583 : 589;
        QCOMPARE(drawn.x, left);
        QCOMPARE(drawn.width, right - left);
        QVERIFY(!drawn.condense);
        const int lines = linesOf(drawn.text, 10, drawn.width, true);
        if (cut) {
            QCOMPARE(lines, 4);
            QVERIFY(drawn.text.endsWith(QChar(0x2026)));
            QVERIFY(Globals::instructions.startsWith(drawn.text.chopped(1)));
        } else {
            QCOMPARE(lines, 2);
            QCOMPARE(drawn.text, Globals::instructions);
        }
        // The grid's last row ends above the footer band.
        double gridBottom = 0;
        for (const DrawCall &r : log->of(DrawCall::Kind::Rect))
            if (r.width == 21 && r.sheet == 1)
                gridBottom = std::max(gridBottom, r.y + r.height);
        QVERIFY2(gridBottom > 400 && gridBottom < 719, qPrintable(QString::number(gridBottom)));
    }

    // The grid, two lines under the instructions, ends above the body's bottom: where four
    // lines of instructions would push a full grid into the footer band (landscape), they take
    // as many fewer as it needs, cut with "...". Offset squares and a picture count as the grid.
    void gridStaysAboveTheBody_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("lines");
        QTest::newRow("Letter portrait") << qint64(612) << qint64(792) << qint64(20) << false << 4;
        QTest::newRow("Letter landscape") << qint64(792) << qint64(612) << qint64(20) << false << 3;
        QTest::newRow("A4 landscape") << qint64(842) << qint64(595) << qint64(20) << false << 2;
        QTest::newRow("A4 landscape, a picture")
            << qint64(842) << qint64(595) << qint64(20) << true << 2;
        QTest::newRow("A4 landscape, 18 rows")
            << qint64(842) << qint64(595) << qint64(18) << false << 4;
    }
    void gridStaysAboveTheBody()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(qint64, rows);
        QFETCH(bool, picture);
        QFETCH(int, lines);
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding, rows);
        if (picture) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(Qt::red);
            Globals::Clipart = image;
            Globals::newbmp = 1;
        }
        Globals::instructions = u"Read each clue, then write its answer. "_s.repeated(40);
        const auto log = printOn(width, height);
        const DrawCall drawn = firstDrawn(*log, false, true);
        QCOMPARE(linesOf(drawn.text, 10, drawn.width, true), lines);
        QVERIFY(drawn.text.endsWith(QChar(0x2026)));
        QVERIFY(Globals::instructions.startsWith(drawn.text.chopped(1)));
        double gridBottom = 0;
        for (const DrawCall &made : log->calls)
            if (made.sheet == 1 &&
                ((made.kind == DrawCall::Kind::Rect || made.kind == DrawCall::Kind::Fill)
                     ? made.width == 20 || made.width == 21
                     : made.kind == DrawCall::Kind::Picture))
                gridBottom = std::max(gridBottom, made.y + made.height);
        RecordedJob job{double(width), double(height)};
        job.useReportLayout();
        QVERIFY2(gridBottom <= double(job.page->BodyBottom()),
                 qPrintable(u"%1 > %2"_s.arg(gridBottom).arg(job.page->BodyBottom())));
        // One line more would have pushed it past.
        if (lines < 4) {
            Printing::RecordingGraphics measure;
            measure.setTextSize(10);
            measure.setItalic(true);
            const double oneLine = linesHeight(measure, lines + 1) - linesHeight(measure, lines);
            QVERIFY(gridBottom + oneLine > double(job.page->BodyBottom()));
        }
    }

    // A word wider than its clue column breaks inside the word: its extra lines count in the
    // clue's height, so the next clue starts below them.
    void longWordBreaksInsideItsColumn()
    {
        LongPuzzle::make(3, 0);
        const QString word = u"Pneumonoultramicroscopicsilicovolcanoconiosis"_s.repeated(2);
        Globals::clist(1) = u"Lung disease: "_s + word;
        const auto log = print();
        const DrawCall first = findText(*log, Globals::clist(1));
        const DrawCall second = findText(*log, u"Across clue 2"_s);
        QCOMPARE(first.width, 223.0);
        Printing::RecordingGraphics measure;
        const int wordLines = int(std::ceil(measure.stringWidth(word) / 223));
        QVERIFY(wordLines >= 2);
        QVERIFY2(second.y - first.y >= (1 + wordLines) * measure.textHeight() - 1,
                 qPrintable(QString::number(second.y - first.y)));
    }

    void withoutCluesOrInstructions()
    {
        Globals::printclues = false;
        Globals::printborder = false;
        Globals::instructions.clear();
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        const auto log = print();
        QCOMPARE(lastSheet(*log), 1);
        QVERIFY(findText(*log, u"Across Clues"_s).text.isEmpty());
        QVERIFY(findText(*log, u"1)"_s).text.isEmpty());
        QVERIFY(log->of(DrawCall::Kind::RoundRect).isEmpty());
        // The grid moves up to two size-10 lines below the title's two lines.
        const DrawCall firstFrame = log->of(DrawCall::Kind::Rect).value(0);
        QCOMPARE(firstFrame.y, double(65 + 4 * lineHeight(10) - 20));
    }

    // Both lists run on to later sheets, side by side, in order, none split or lost.
    void longListsRunOnToFurtherSheets()
    {
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        const auto log = print();
        const qint64 sheets = lastSheet(*log);
        QVERIFY2(sheets >= 3, qPrintable(QString::number(sheets)));
        QCOMPARE(log->of(DrawCall::Kind::RoundRect).size(), sheets); // bands once per sheet
        for (const QString &list : {u"Across"_s, u"Down"_s}) {
            const double x = list == u"Across"_s ? 64 : 329;
            qint64 sheet = 1;
            double y = 0;
            const qint64 count = list == u"Across"_s ? 100 : 95;
            for (qint64 k = 1; k <= count; ++k) {
                const DrawCall clue =
                    findText(*log, u"%1 clue %2"_s.arg(list).arg(k) + LongPuzzle::kWrappingPadding);
                QVERIFY2(!clue.text.isEmpty(), qPrintable(u"%1 %2"_s.arg(list).arg(k)));
                QCOMPARE(clue.x, x);
                QVERIFY(clue.sheet >= sheet);
                if (clue.sheet > sheet) {
                    QCOMPARE(clue.y, 85.0); // BodyFirstLine + 20 on a new sheet
                    sheet = clue.sheet;
                } else {
                    QVERIFY(clue.y > y);
                }
                QVERIFY(clue.y < 718 + 10);
                y = clue.y;
            }
        }
        QCOMPARE(log->textsOn(2).filter(u"Page 2"_s).size(), 1);
        QCOMPARE(log->textsOn(3).filter(u"Page 3"_s).size(), 1);
        // On later sheets the divider runs from the top of the body.
        for (const DrawCall &line : log->of(DrawCall::Kind::Line)) {
            QCOMPARE(line.x, 294.0);
            if (line.sheet > 1)
                QCOMPARE(line.y, 65.0);
        }
        // Headings only on the first sheet.
        QCOMPARE(findText(*log, u"Across Clues"_s).sheet, 1);
        QCOMPARE(log->textsOn(2).filter(u"Across Clues"_s).size(), 0);
    }

    // The headings stand on the sheet where their clues begin: they stay under the grid only
    // when the taller of the first Across and the first Down clue fits whole under them. In
    // landscape a full grid leaves no room under them on page 1, nor does a shorter one above
    // clues of two lines, so they go on to page 2 with the clues; so they do on a sheet that
    // holds their own two lines but not all of the first clue, and they stay where it fits.
    void headingsGoWithTheirClues_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height"); // 0: where the clues would begin on the last line
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<int>("instructionLines");
        QTest::addColumn<bool>("twoLineClues");
        QTest::addColumn<int>("room"); // with height 0: clue lines the body has under them
        QTest::addColumn<qint64>("headingSheet");
        const qint64 letter = 792, a4 = 842; // landscape widths
        QTest::newRow("Letter portrait")
            << qint64(612) << qint64(792) << qint64(20) << 1 << false << 0 << qint64(1);
        QTest::newRow("Letter landscape")
            << letter << qint64(612) << qint64(20) << 1 << false << 0 << qint64(2);
        QTest::newRow("A4 landscape")
            << a4 << qint64(595) << qint64(20) << 1 << false << 0 << qint64(2);
        QTest::newRow("Letter landscape, 19 rows, two-line clues, no instructions")
            << letter << qint64(612) << qint64(19) << 0 << true << 0 << qint64(2);
        QTest::newRow("Letter landscape, 19 rows, two-line clues, one line")
            << letter << qint64(612) << qint64(19) << 1 << true << 0 << qint64(2);
        QTest::newRow("Letter landscape, 18 rows, two-line clues, two lines")
            << letter << qint64(612) << qint64(18) << 2 << true << 0 << qint64(2);
        QTest::newRow("A4 landscape, 18 rows, two-line clues, one line")
            << a4 << qint64(595) << qint64(18) << 1 << true << 0 << qint64(2);
        QTest::newRow("A4 landscape, 17 rows, two-line clues, two lines")
            << a4 << qint64(595) << qint64(17) << 2 << true << 0 << qint64(2);
        QTest::newRow("room for the headings, not for a clue line")
            << letter << qint64(0) << qint64(20) << 1 << false << 0 << qint64(2);
        QTest::newRow("room for one clue line")
            << letter << qint64(0) << qint64(20) << 1 << false << 1 << qint64(1);
        QTest::newRow("room for one line of a two-line clue")
            << letter << qint64(0) << qint64(20) << 1 << true << 1 << qint64(2);
        QTest::newRow("room for a two-line clue")
            << letter << qint64(0) << qint64(20) << 1 << true << 2 << qint64(1);
    }
    void headingsGoWithTheirClues()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(qint64, rows);
        QFETCH(int, instructionLines);
        QFETCH(bool, twoLineClues);
        QFETCH(int, room);
        QFETCH(qint64, headingSheet);
        const QString padding = twoLineClues ? LongPuzzle::kWrappingPadding : QString();
        LongPuzzle::make(100, 95, padding, rows);
        const QStringList instructions = {QString(), u"Fill in the grid"_s,
                                          u"Read each clue, then write its answer. "_s.repeated(5)};
        Globals::instructions = instructions[instructionLines];
        const qint64 l14 = lineHeight(14, false, u"Times"_s);
        const QString firstAcross = u"Across clue 1"_s + padding;
        if (height == 0) {
            // Where the clues begin under the headings on a sheet tall enough for all of it.
            const qint64 first =
                qint64(findText(*printOn(width, 2000), u"Across Clues"_s).y) + 2 * l14;
            // Dots of body past that line: none, one more than a line of a clue needs (as
            // placed), or that and the first clue's further lines.
            Printing::RecordingGraphics measure;
            const qint64 oneLine = qint64(measure.stringHeight(u" "_s, 223));
            const qint64 spare =
                room == 0
                    ? 0
                    : 1 + (room == 2 ? qint64(measure.stringHeight(firstAcross, 223)) - oneLine
                                     : 0);
            // The sheet whose body's last line is that line plus the spare dots.
            for (height = 500; height < 2000; ++height) {
                RecordedJob job{double(width), double(height)};
                job.useReportLayout();
                if (job.page->BodyLastLine() == first + spare)
                    break;
            }
            QVERIFY(height < 2000);
        }
        const auto log = printOn(width, height);
        if (instructionLines > 0) {
            const DrawCall drawn = firstDrawn(*log, false, true);
            QCOMPARE(linesOf(drawn.text, 10, drawn.width, true), instructionLines);
        }
        const DrawCall across = findText(*log, u"Across Clues"_s);
        const DrawCall down = findText(*log, u"Down Clues"_s);
        QCOMPARE(across.sheet, headingSheet);
        QCOMPARE(down.sheet, headingSheet);
        QCOMPARE(down.y, across.y);
        if (headingSheet > 1)
            QCOMPARE(across.y, 85.0); // BodyFirstLine + 20, where a new sheet's lines begin
        for (const QString &clue : {firstAcross, u"Down clue 1"_s + padding}) {
            const DrawCall drawn = findText(*log, clue);
            QCOMPARE(drawn.sheet, headingSheet);
            QCOMPARE(drawn.y, across.y + 2 * l14);
        }
        // Every clue printed, once.
        QStringList printed;
        for (const DrawCall &t : log->texts())
            printed << t.text;
        for (qint64 k = 1; k <= 100; ++k) {
            QCOMPARE(printed.count(u"Across clue %1"_s.arg(k) + padding), k <= 5 * rows ? 1 : 0);
            QCOMPARE(printed.count(u"Down clue %1"_s.arg(k) + padding),
                     k <= std::min<qint64>(95, 5 * rows) ? 1 : 0);
        }
    }

    // One list alone uses its own columns; hyphenated answers and empty clues as printed.
    void acrossOnlyWithOddClues()
    {
        LongPuzzle::make(3, 0);
        Globals::list(1) = u"WELL-MET"_s;
        Globals::clist(2) = QString();
        Globals::newbmp = 1;
        const auto log = print();
        QCOMPARE(findText(*log, u"Across clue 1 x2"_s).x, 64.0);
        const DrawCall second = findText(*log, u"2)"_s);
        const DrawCall third = findText(*log, u"3)"_s);
        Printing::RecordingGraphics measure;
        QCOMPARE(third.y - second.y, double(qint64(measure.stringHeight(u" "_s, 223))));
        for (const DrawCall &t : log->texts())
            QVERIFY(t.x != 329.0 || t.text == u"Down Clues"_s); // the Down columns stay empty
        // A puzzle with a picture file prints its grid 3 dots further left.
        QCOMPARE(log->of(DrawCall::Kind::Rect).value(1).x, 53.0);
    }

    // A clue taller than a sheet's body is cut to the words that fit where a later sheet's
    // clues begin. The first one takes its headings along: they go on to the next sheet with it.
    void overTallClueIsPlacedAndTheLayoutEnds_data()
    {
        QTest::addColumn<qint64>("tallClue");
        QTest::newRow("second Across clue") << qint64(2);
        QTest::newRow("first Across clue") << qint64(1);
    }
    void overTallClueIsPlacedAndTheLayoutEnds()
    {
        QFETCH(qint64, tallClue);
        LongPuzzle::make(3, 0);
        Globals::clist(tallClue) = u"word "_s.repeated(3000);
        const auto log = print();
        DrawCall tall;
        for (const DrawCall &t : log->texts())
            if (t.text.startsWith(u"word word"_s))
                tall = t;
        QCOMPARE(tall.sheet, 2);
        const DrawCall headings = findText(*log, u"Across Clues"_s);
        if (tallClue == 1) {
            QCOMPARE(headings.sheet, 2);
            QCOMPARE(headings.y, 85.0);
            QCOMPARE(tall.y, 85.0 + 2 * lineHeight(14, false, u"Times"_s));
        } else {
            QCOMPARE(headings.sheet, 1);
            QCOMPARE(tall.y, 85.0);
        }
        // Cut to the words that fit above the body's limit.
        QVERIFY(Globals::clist(tallClue).startsWith(tall.text));
        QVERIFY(tall.text.size() < Globals::clist(tallClue).size() / 2);
        Printing::RecordingGraphics measure;
        QVERIFY(tall.y + measure.stringHeight(tall.text, 223) < 718 + 10);
        QVERIFY(tall.y + measure.stringHeight(tall.text + u" word"_s, 223) >= 718 + 10 - 14);
        // The layout goes on after it.
        const DrawCall after = findText(*log, u"Across clue 3"_s);
        QVERIFY(after.sheet > 2 || after.y > tall.y);
        QVERIFY(lastSheet(*log) <= 3);
    }

    void rangeEndsTheLayout()
    {
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        const auto log = print(2, 2);
        QCOMPARE(lastSheet(*log), 2);
        QVERIFY(!log->aborted);
        QCOMPARE(log->of(DrawCall::Kind::NextPage).size(), 0);
    }

    void cancelEndsTheLayout()
    {
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        int asked = 0;
        Printing::Printer::setUserCancelled([&asked] { return ++asked > 40; });
        const auto log = print();
        QVERIFY(log->aborted);
        QVERIFY(lastSheet(*log) <= 2);
    }
};

QTEST_MAIN(TestCrosswordReport)
#include "TestCrosswordReport.moc"
