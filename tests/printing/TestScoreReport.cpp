/*
 * Tests drawScoreReport and printborder2 on a fresh RecordingGraphics per case. Each checks the
 * recorded texts, frames and page breaks against widths and heights measured by that context
 * class. init and cleanup both reset Globals, so border and colour settings changed by one test
 * reach no other. Score-page texts come first in the recorded order (title, name, six result
 * lines). With reporttype 2 the review list follows, and each later sheet is opened by a
 * printborder2 frame.
 */
#include "LineMetrics.h"
#include "ScoreSheetFixture.h"
#include "printing/RecordingGraphics.h"
#include "printing/ReviewPageFrame.h"
#include "printing/ScoreReport.h"
#include "puzzle/Globals.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using Printing::DrawCall;
using Printing::RecordingGraphics;

// The score page, the review list and the frame of its continuation pages, as drawn on a
// recording context of a Letter sheet (612 x 792 dots). Expected positions come from the
// context's own font metrics.
class TestScoreReport final : public QObject
{
    Q_OBJECT

private:
    // Width and line height of text in a font, as the context measures them.
    static double widthOf(const QString &text, const QString &font, double size)
    {
        // A separate context, so the font and size left by the drawing under test cannot change
        // the measurement.
        RecordingGraphics g;
        g.setTextFont(font);
        g.setTextSize(size);
        return g.stringWidth(text);
    }
    static double lineHeight(const QString &font, double size)
    {
        RecordingGraphics g;
        g.setTextFont(font);
        g.setTextSize(size);
        return g.textHeight();
    }
    // Height of text wrapped at wrap dots in Times; review entries wrap at 480.
    static double wrappedHeight(const QString &text, double size, double wrap)
    {
        RecordingGraphics g;
        g.setTextFont(u"Times"_s);
        g.setTextSize(size);
        return g.stringHeight(text, wrap);
    }
    // What a drawn text covers: from its left end to its right end (a wrapped one no wider
    // than its wrap width), from the top of its first line to the foot of its last.
    static QRectF textBox(const DrawCall &drawn)
    {
        // drawn.y is a baseline, so the box's top is y minus the ascent; a width of 0 marks
        // unwrapped text and keeps the full measured width.
        RecordingGraphics g;
        takeFontOf(g, drawn);
        const double width = g.stringWidth(drawn.text);
        return QRectF(drawn.x, drawn.y - g.textAscent(),
                      drawn.width > 0 ? std::min(width, drawn.width) : width,
                      g.stringHeight(drawn.text, drawn.width));
    }
    // Returns the first call with exactly that text, or nullptr; the pointer is into texts, which
    // must outlive it.
    static const DrawCall *text(const QList<DrawCall> &texts, const QString &wanted)
    {
        for (const DrawCall &call : texts)
            if (call.text == wanted)
                return &call;
        return nullptr;
    }

private slots:
    void init() { Globals::initialise(); }
    void cleanup() { Globals::initialise(); }

    // Title centred on the whole 612 width without truncation; name centred in 612 − 30 and
    // truncated to whole dots; results at x 86 with baselines 80 + 20k + half a 14-point line,
    // e.g. "Time" at 180 + half.
    void scorePage()
    {
        RecordingGraphics g;
        QCOMPARE(Printing::drawScoreReport(g, sevenOfTen()), qint64(0));
        const QList<DrawCall> texts = g.texts();
        QCOMPARE(texts.size(), 8);

        const DrawCall &title = texts[0];
        QCOMPARE(title.text, u"Crossword Report"_s);
        QCOMPARE(title.fontName, u"Times"_s);
        QCOMPARE(title.textSize, 32.0);
        QVERIFY(title.underline);
        QCOMPARE(title.x, (612 - widthOf(title.text, u"Times"_s, 32)) / 2);
        QCOMPARE(title.y, 43.0);
        QCOMPARE(title.colour, QColor(Qt::black));

        const DrawCall &name = texts[1];
        QCOMPARE(name.text, u"Jane Smith"_s);
        QCOMPARE(name.textSize, 18.0);
        QVERIFY(!name.underline);
        QCOMPARE(name.x, double(qint64((612 - 30 - widthOf(name.text, u"Times"_s, 18)) / 2)));
        QCOMPARE(name.y, 60 + lineHeight(u"Times"_s, 18) / 2);

        const QStringList lines{u"Correct Answers: 7/10"_s,
                                u"Incorrect Answers: 3"_s,
                                u"Percentage Correct: 70 %"_s,
                                u"Adjusted Score: 66 %"_s,
                                u"Peeks: 1"_s,
                                u"Time: 3:05"_s};
        const double half = lineHeight(u"Times"_s, 14) / 2;
        for (int k = 0; k < lines.size(); ++k) {
            const DrawCall &line = texts[2 + k];
            QCOMPARE(line.text, lines[k]);
            QCOMPARE(line.textSize, 14.0);
            QCOMPARE(line.x, 86.0);
            QCOMPARE(line.y, 80 + 20 * k + half);
            QCOMPARE(line.width, 0.0); // never wrapped
        }
        // "Report Only" is one page.
        QVERIFY(g.calls(DrawCall::Kind::NextPage).isEmpty());
    }

    // Empty fields still produce texts: the name is an empty string at (612 − 30) / 2 = 291, and
    // the time line keeps its label.
    void emptyNameAndTime()
    {
        Printing::ScoreSheet sheet = sevenOfTen();
        sheet.playername.clear();
        sheet.gtime.clear();
        RecordingGraphics g;
        Printing::drawScoreReport(g, sheet);
        const QList<DrawCall> all = g.calls(DrawCall::Kind::Text);
        QCOMPARE(all[1].text, QString());
        QCOMPARE(all[1].x, double(qint64((612 - 30) / 2)));
        QCOMPARE(all.last().text, u"Time: "_s);
    }

    // The player's name starts at 18 points and shrinks until it fits W - 70 (542), down to 12
    // points; only then is it cut, with "...". It stays centred, so it ends by W - 50.
    void nameShrinksToFitThenIsCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fit");
        QTest::newRow("fits at 18 points") << u"Jane Smith"_s << u"kept"_s;
        QTest::newRow("seventy characters")
            << u"Maximiliana Wilhelmina Josephine Bartholomew-Featherstonehaugh-Smythe"_s
            << u"shrunk"_s;
        QTest::newRow("too wide at 12 points") << QString(60, u'W') << u"cut"_s;
    }
    // Index 1 is the name, drawn right after the title.
    void nameShrinksToFitThenIsCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, fit);
        Printing::ScoreSheet sheet = sevenOfTen();
        sheet.playername = name;
        RecordingGraphics g;
        Printing::drawScoreReport(g, sheet);
        const DrawCall drawn = g.calls(DrawCall::Kind::Text)[1];
        const double width = widthOf(drawn.text, u"Times"_s, drawn.textSize);
        QVERIFY(width <= 612 - 70);
        QCOMPARE(drawn.x, double(qint64((612 - 30 - width) / 2)));
        QCOMPARE(drawn.y, 60 + lineHeight(u"Times"_s, 18) / 2);
        QCOMPARE(drawn.width, 0.0);
        if (fit == u"kept"_s) {
            QCOMPARE(drawn.textSize, 18.0);
            QCOMPARE(drawn.text, name);
        } else if (fit == u"shrunk"_s) {
            QVERIFY(drawn.textSize < 18 && drawn.textSize >= 12);
            QCOMPARE(drawn.text, name);
            // One point larger would not fit, so the size drawn is the first that fits while
            // shrinking.
            QVERIFY(widthOf(name, u"Times"_s, drawn.textSize + 1) > 612 - 70);
        } else {
            QCOMPARE(drawn.textSize, 12.0);
            QVERIFY(drawn.text.endsWith(QChar(0x2026)));
            // The ellipsis replaces the cut tail; what precedes it is a prefix of the name.
            QVERIFY(name.startsWith(drawn.text.chopped(1)));
        }
        // The result lines go on at 14 points.
        QCOMPARE(g.calls(DrawCall::Kind::Text)[2].textSize, 14.0);
    }

    // reporttype 2 adds the review list and returns 752 here, the limit past which the list
    // breaks. Entry 2 is the only clue long enough to wrap.
    void reviewListWrapsAndBreaks()
    {
        Printing::ScoreSheet sheet = sevenOfTen();
        sheet.title = u"Birds"_s;
        sheet.instructions = u"Fill it in."_s;
        sheet.reporttype = 2;
        const QString longClue = QString(u"a long clue that wraps "_s).repeated(12) + u"(9)"_s;
        for (int k = 0; k < 60; ++k)
            sheet.reviewclues << (k == 1 ? longClue : u"Clue %1 (4)"_s.arg(k + 1));
        RecordingGraphics g;
        QCOMPARE(Printing::drawScoreReport(g, sheet), qint64(752));
        const QList<DrawCall> texts = g.texts();

        const DrawCall *heading = text(texts, u"Review Clues"_s);
        QVERIFY(heading);
        QCOMPARE(heading->x, 86.0);
        QCOMPARE(heading->y, 230.0);
        QCOMPARE(heading->width, 160.0);
        QVERIFY(heading->underline);

        // Entry 1 at y 250; the wrapped entry 2 pushes entry 3 by its whole height plus 2.
        const DrawCall *first = text(texts, u"Clue 1 (4)"_s);
        // Clues start at x 81 and wrap at 480 dots; each number is drawn to the left of x 81.
        QCOMPARE(first->x, 81.0);
        QCOMPARE(first->y, 250.0);
        QCOMPARE(first->width, 480.0);
        QCOMPARE(first->textSize, 12.0);
        QCOMPARE(text(texts, u"1. "_s)->x, 81 - widthOf(u"1. "_s, u"Times"_s, 12));
        // Each next position is truncated(previous y + wrapped height + 2), the 2 being the gap
        // between entries.
        const double second = double(qint64(wrappedHeight(u"Clue 1 (4)"_s, 12, 480) + 250 + 2));
        QCOMPARE(text(texts, longClue)->y, second);
        QVERIFY(wrappedHeight(longClue, 12, 480) > 2 * lineHeight(u"Times"_s, 12));
        QCOMPARE(text(texts, u"Clue 3 (4)"_s)->y,
                 double(qint64(wrappedHeight(longClue, 12, 480) + second + 2)));

        // The list breaks once an entry's next position passes 752: the next entry starts at
        // 90 on sheet 2, under the frame texts with page number 2.
        const QList<DrawCall> pages = g.calls(DrawCall::Kind::NextPage);
        QCOMPARE(pages.size(), 1);
        // The continuation sheet begins with printborder2's texts: the title, then the
        // instructions with " (Page 2)".
        QCOMPARE(g.log()->textsOn(2).mid(0, 2),
                 QStringList({u"Birds"_s, u"Fill it in. (Page 2)"_s}));
        const DrawCall *firstOnTwo = nullptr;
        double lastOnOne = 0;
        // Pointers are into texts, held for the whole test; only the first clue on sheet 2 is
        // kept.
        for (const DrawCall &call : texts) {
            if (call.sheet == 1 && call.text.startsWith(u"Clue"_s))
                lastOnOne = call.y;
            if (call.sheet == 2 && call.text.startsWith(u"Clue"_s) && !firstOnTwo)
                firstOnTwo = &call;
        }
        QVERIFY(firstOnTwo);
        QCOMPARE(firstOnTwo->y, 90.0);
        QVERIFY(lastOnOne <= 752);
        QCOMPARE(firstOnTwo->fontName, u"Times"_s);
        QCOMPARE(firstOnTwo->textSize, 12.0);
        QVERIFY(!firstOnTwo->underline);
        // Entries keep their own numbers across the break.
        QVERIFY(g.log()->textsOn(2).contains(u"60. "_s));
    }

    // Each entry's number, with its ". ", ends where its clue begins (x 81), also past 99.
    void reviewNumbersEndAtTheClue()
    {
        // Numbers of one, two and three digits all end at 81, so each is drawn at 81 minus its own
        // width.
        const Printing::ScoreSheet sheet = sevenOfTen(120);
        RecordingGraphics g;
        Printing::drawScoreReport(g, sheet);
        const QList<DrawCall> texts = g.texts();
        for (const int n : {1, 9, 10, 99, 100, 120}) {
            const QString number = QString::number(n) + u". "_s;
            const DrawCall *drawn = text(texts, number);
            QVERIFY2(drawn, qPrintable(number));
            QCOMPARE(drawn->x + widthOf(number, u"Times"_s, 12), 81.0);
        }
    }

    // A sheet is started only for an entry that follows: 34 one-line entries on Letter fill
    // the score page to just past the limit and print on it alone.
    void reviewListEdges_data()
    {
        // -1 means no entries at all; otherwise the count is the page-filling number plus this.
        QTest::addColumn<int>("beyondTheLimit"); // entries more than fill the first page
        QTest::addColumn<int>("onPageTwo");
        QTest::newRow("every word right: heading only") << -1 << 0;
        QTest::newRow("last entry passes the limit: no page after it") << 0 << 0;
        QTest::newRow("one entry more: it alone on page 2") << 1 << 1;
    }
    void reviewListEdges()
    {
        QFETCH(int, beyondTheLimit);
        QFETCH(int, onPageTwo);
        Printing::ScoreSheet sheet = sevenOfTen();
        sheet.reporttype = 2;
        sheet.title = u"Title"_s;
        sheet.instructions = u"Do it."_s;
        // Just enough entries that the position after the last one passes the limit.
        const double step = qint64(wrappedHeight(u"Clue (4)"_s, 12, 480) + 2);
        const int fill = int((752 - 250) / step) + 1;
        QCOMPARE(fill, 34);
        const int count = beyondTheLimit < 0 ? 0 : fill + beyondTheLimit;
        for (int k = 0; k < count; ++k)
            sheet.reviewclues << u"Clue (4)"_s;
        RecordingGraphics g;
        Printing::drawScoreReport(g, sheet);
        QVERIFY(text(g.texts(), u"Review Clues"_s));
        QCOMPARE(g.calls(DrawCall::Kind::NextPage).size(), onPageTwo > 0 ? 1 : 0);
        QCOMPARE(g.log()->textsOn(1).count(u"Clue (4)"_s), count - onPageTwo);
        QCOMPARE(g.log()->textsOn(2).count(u"Clue (4)"_s), onPageTwo);
        if (onPageTwo > 0)
            QCOMPARE(g.log()->textsOn(2).mid(0, 2),
                     QStringList({u"Title"_s, u"Do it. (Page 2)"_s}));
    }

    // 300 repeats make one clue taller than the room left on sheet 1; its number "2. " moves with
    // it and starts at 90.
    void entryTooTallForTheRestOfThePageStartsTheNext()
    {
        Printing::ScoreSheet sheet = sevenOfTen();
        sheet.reporttype = 2;
        const QString tall = QString(u"tall clue words "_s).repeated(300);
        sheet.reviewclues << u"Short (5)"_s << tall;
        RecordingGraphics g;
        Printing::drawScoreReport(g, sheet);
        const QList<DrawCall> texts = g.texts(); // held: text() points into it
        const DrawCall *drawn = text(texts, tall);
        // It would run past the sheet's foot from where it begins, so it begins on sheet 2.
        QCOMPARE(drawn->sheet, qint64(2));
        QCOMPARE(drawn->y, 90.0);
        QCOMPARE(text(texts, u"2. "_s)->sheet, qint64(2));
    }

    void reviewPageFrame_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<qint64>("thickness");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<int>("pen");
        // Pen width per row: thickness 0 gives 1, thickness 3 gives 4, thickness 7 gives 1. The
        // 84-character line tests the x rule below for instructions too wide to centre.
        QTest::newRow("no border") << false << qint64(0) << u"Birds"_s << u"Fill it in."_s << 0;
        QTest::newRow("border, thin") << true << qint64(0) << u"Birds"_s << u"Fill it in."_s << 1;
        QTest::newRow("border, thickness 3") << true << qint64(3) << QString() << QString() << 4;
        QTest::newRow("border, odd thickness keeps the pen, a wide line")
            << true << qint64(7) << u"Birds"_s << QString(84, u'x') << 1;
    }
    void reviewPageFrame()
    {
        QFETCH(bool, border);
        QFETCH(qint64, thickness);
        QFETCH(QString, title);
        QFETCH(QString, instructions);
        QFETCH(int, pen);
        Globals::printborder = border;
        Globals::borderthickness = thickness;
        RecordingGraphics g;
        // Sheet number 3 becomes the " (Page 3)" suffix of the instructions line.
        Printing::printborder2(g, 3, title, instructions);
        const QList<DrawCall> frames = g.calls(DrawCall::Kind::RoundRect);
        QCOMPARE(frames.size(), border ? 1 : 0);
        if (border) {
            const DrawCall &frame = frames[0];
            // Frame from (1,1), 582 × 742 on Letter, with 20-dot rounded corners; the context's
            // pen is back to 1 after it.
            QCOMPARE(QRectF(frame.x, frame.y, frame.width, frame.height),
                     QRectF(1, 1, 612 - 30, 792 - 50));
            QCOMPARE(frame.arcWidth, 20.0);
            QCOMPARE(frame.arcHeight, 20.0);
            QCOMPARE(frame.penWidth, pen);
            QCOMPARE(g.penWidth(), 1);
        }
        const QList<DrawCall> texts = g.calls(DrawCall::Kind::Text);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, title);
        QCOMPARE(texts[0].textSize, 32.0);
        QVERIFY(texts[0].underline);
        QCOMPARE(texts[0].y, 43.0);
        const QString line = instructions + u" (Page 3)"_s;
        QCOMPARE(texts[1].text, line);
        QCOMPARE(texts[1].fontName, u"Times"_s);
        QCOMPARE(texts[1].textSize, 12.0);
        QCOMPARE(texts[1].y, 60 + lineHeight(u"Times"_s, 12) / 2);
        const double width = widthOf(line, u"Times"_s, 12);
        // Wider than 542 (truncated), the line starts at 20; otherwise it is centred in 582 and
        // truncated.
        QCOMPARE(texts[1].x,
                 qint64(width) > 612 - 70 ? 20.0 : double(qint64((612 - 30 - width) / 2)));
        // What the review list goes on with.
        QCOMPARE(g.textFont(), u"Times"_s);
        QCOMPARE(g.textSize(), 12.0);
        QVERIFY(!g.underline());
        QCOMPARE(g.foreColor(), QColor(Qt::black));
    }

    // A review page's title shrinks from 32 points to fit W - 70, down to 12 points, then is
    // cut; its instructions line, when too wide, is cut before " (Page n)" so that it ends by
    // W - 20, or with Border on 10 dots inside the frame's right edge. Every text of every review
    // page, the entries included, lies on the sheet, and with Border on inside the frame's line.
    void reviewPageTextsStayOnThePage_data()
    {
        // titleSize 0 means the title shrinks and is checked as the largest size that fits; the
        // German texts carry umlauts and ß.
        QTest::addColumn<QSizeF>("sheet");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<double>("titleSize");
        QTest::addColumn<bool>("cutTitle");
        QTest::addColumn<bool>("cutInstructions");
        const QSizeF letter(612, 792);
        const QSizeF a4(595, 842);
        const QSizeF a4Landscape(842, 595);
        const QString german = u"Kreuzworträtsel für Groß und Klein: Tiere, Länder und Flüsse"_s;
        const QString fourSentences =
            u"Lesen Sie jeden Hinweis aufmerksam durch. Tragen Sie die Lösung Buchstabe für "
            u"Buchstabe in die Kästchen ein. Umlaute und das scharfe S zählen als ein einziger "
            u"Buchstabe. Viel Spaß beim Rätseln und beim Nachschlagen!"_s;
        QTest::newRow("forty-character title")
            << letter << false << u"The Great Harbour and River Crossword No 7"_s
            << u"Fill it in."_s << 0.0 << false << false;
        QTest::newRow("title too wide at 12 points")
            << letter << false << u"Harbour Words "_s.repeated(12) << u"Fill it in."_s << 12.0
            << true << false;
        QTest::newRow("long instructions")
            << letter << false << u"Birds"_s
            << u"Read each clue, then write its answer. "_s.repeated(4) << 32.0 << false << true;
        QTest::newRow("A4, German, no frame")
            << a4 << false << german << fourSentences << 0.0 << false << true;
        QTest::newRow("A4, German, in the frame")
            << a4 << true << german << fourSentences << 0.0 << false << true;
        QTest::newRow("A4 landscape, German, in the frame")
            << a4Landscape << true << german << fourSentences << 0.0 << false << true;
        QTest::newRow("Letter, long instructions, in the frame")
            << letter << true << u"Birds"_s
            << u"Read each clue, then write its answer. "_s.repeated(4) << 32.0 << false << true;
    }
    void reviewPageTextsStayOnThePage()
    {
        QFETCH(QSizeF, sheet);
        QFETCH(bool, border);
        QFETCH(QString, title);
        QFETCH(QString, instructions);
        QFETCH(double, titleSize);
        QFETCH(bool, cutTitle);
        QFETCH(bool, cutInstructions);
        Globals::printborder = border;
        const double w = sheet.width();
        const double h = sheet.height();
        Printing::ScoreSheet score = sevenOfTen();
        score.reporttype = 2;
        score.title = title;
        score.instructions = instructions;
        // Entries of one and of two lines, enough for several review pages.
        for (int k = 1; k <= 120; ++k)
            score.reviewclues
                << (k % 3 == 0 ? u"Clue %1: a longer clue that wraps onto a second line of the "
                                 u"review list, as some clues do (9)"_s.arg(k)
                               : u"Clue %1 of the review (4)"_s.arg(k));
        // The context takes the sheet's size, so the width limits below follow w and h.
        RecordingGraphics g(w, h);
        Printing::drawScoreReport(g, score);
        // Sheets are page breaks plus one; at least three sheets give two framed review pages, and
        // the last still holds clues.
        const qint64 sheets = g.calls(DrawCall::Kind::NextPage).size() + 1;
        QVERIFY(sheets >= 3);
        QCOMPARE(g.log()->textsOn(sheets).filter(u"Clue"_s).isEmpty(), false);

        QList<DrawCall> onTwo;
        for (const DrawCall &call : g.calls(DrawCall::Kind::Text))
            if (call.sheet == 2)
                onTwo << call;
        const DrawCall &top = onTwo[0];
        // The title is measured in the context's default font (empty name) and centred on the full
        // width w.
        const double width = widthOf(top.text, QString(), top.textSize);
        QVERIFY(width <= w - 70);
        QCOMPARE(top.x, (w - width) / 2);
        if (titleSize > 0)
            QCOMPARE(top.textSize, titleSize);
        else // shrunk, as large as fits
            QVERIFY(top.textSize < 32 && widthOf(title, QString(), top.textSize + 1) > w - 70);
        QCOMPARE(top.text == title, !cutTitle);
        if (cutTitle)
            QVERIFY(title.startsWith(top.text.chopped(1)) && top.text.endsWith(QChar(0x2026)));

        const DrawCall &line = onTwo[1];
        const double lineWidth = widthOf(line.text, u"Times"_s, 12);
        QVERIFY(line.text.endsWith(u" (Page 2)"_s));
        // Whatever the cut, the instructions line with its page number ends by w − 20.
        QVERIFY2(line.x + lineWidth <= w - 20, qPrintable(QString::number(line.x + lineWidth)));
        if (cutInstructions) {
            // From 20, or centred when the cut left it narrow enough.
            QCOMPARE(line.x,
                     qint64(lineWidth) > w - 70 ? 20.0 : double(qint64((w - 30 - lineWidth) / 2)));
            const QString kept = line.text.chopped(u" (Page 2)"_s.size());
            QVERIFY(kept.endsWith(QChar(0x2026)));
            QVERIFY(instructions.startsWith(kept.chopped(1)));
        } else {
            QCOMPARE(line.text, instructions + u" (Page 2)"_s);
        }
        QCOMPARE(g.textSize(), 12.0);

        // Every line of every review page on the sheet, and inside the frame's line.
        const QList<DrawCall> frames = g.calls(DrawCall::Kind::RoundRect);
        // No frame on the score page, so with Border one frame per sheet after the first, and
        // sheet n uses frames[n − 2].
        QCOMPARE(frames.size(), border ? sheets - 1 : 0);
        for (const DrawCall &text : g.texts()) {
            if (text.sheet == 1)
                continue;
            const QRectF covered = textBox(text);
            const QString where = u"%1 on sheet %2 covers %3, %4 to %5, %6"_s.arg(text.text)
                                      .arg(text.sheet)
                                      .arg(covered.left())
                                      .arg(covered.top())
                                      .arg(covered.right())
                                      .arg(covered.bottom());
            QVERIFY2(QRectF(0, 0, w, h).contains(covered), qPrintable(where));
            if (border) {
                const DrawCall &frame = frames[text.sheet - 2];
                QCOMPARE(frame.sheet, text.sheet);
                const double pen = frame.penWidth;
                // The frame's rectangle shrunk by its pen width on every side: texts must clear
                // the drawn line.
                const QRectF inside(frame.x + pen, frame.y + pen, frame.width - 2 * pen,
                                    frame.height - 2 * pen);
                QVERIFY2(inside.contains(covered), qPrintable(where));
            }
        }
    }

    // With Border and puzzle colour on, the frame takes BorderColour, the title HeaderColour, the
    // instructions InstructionColour, and the entries are left WordlistColour.
    void reviewPageColours()
    {
        Globals::printborder = true;
        Globals::printpuzzcolour = true;
        Globals::BorderColour = Qt::red;
        Globals::HeaderColour = Qt::green;
        Globals::InstructionColour = Qt::blue;
        Globals::WordlistColour = Qt::magenta;
        RecordingGraphics g;
        Printing::printborder2(g, 2, u"Birds"_s, u"Fill it in."_s);
        QCOMPARE(g.calls(DrawCall::Kind::RoundRect)[0].colour, QColor(Qt::red));
        QCOMPARE(g.texts().size() >= 1, true);
        const QList<DrawCall> texts = g.calls(DrawCall::Kind::Text);
        QCOMPARE(texts[0].colour, QColor(Qt::green));
        QCOMPARE(texts[1].colour, QColor(Qt::blue));
        QCOMPARE(g.foreColor(), QColor(Qt::magenta));
        // A printed solution keeps the texts black.
        Globals::solution = 1;
        RecordingGraphics solved;
        Printing::printborder2(solved, 2, u"Birds"_s, u"Fill it in."_s);
        QCOMPARE(solved.calls(DrawCall::Kind::Text)[0].colour, QColor(Qt::black));
        QCOMPARE(solved.calls(DrawCall::Kind::Text)[1].colour, QColor(Qt::black));
    }
};

QTEST_MAIN(TestScoreReport)
#include "TestScoreReport.moc"
