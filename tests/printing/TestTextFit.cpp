#include "../grid/SmallPuzzle.h"
#include "LineMetrics.h"
#include "printing/CrosswordReport.h"
#include "printing/RecordingGraphics.h"
#include "printing/ReviewPageFrame.h"
#include "printing/ScoreReport.h"
#include "printing/TextFit.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Printing::DrawCall;
using Printing::RecordingGraphics;

namespace {

constexpr QChar kEllipsis(0x2026);

// The text of a cut without its ellipsis.
QString keptPart(const QString &cut)
{
    return cut.chopped(1);
}

// The shortest start of text longer than kept that ends on a character other than a blank, a
// surrogate pair taken whole: any longer cut holds at least this much.
QString nextLongerStart(const QString &text, const QString &kept)
{
    qsizetype end = kept.size();
    while (end < text.size() && text.at(end).isSpace())
        ++end;
    if (end < text.size())
        end += text.at(end).isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

} // namespace

// Fitting printed text into its room: kept, shrunk or cut with "…", on the recording context
// (72 dots per inch, the printer's fonts); then each caller, drawing a text too large for it.
class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }
    void cleanup() { Globals::initialise(); }

    void fitting_data()
    {
        QTest::addColumn<QString>("fit"); // "width", "lines" (two of them) or "shrink" (30..12)
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("room");
        QTest::addColumn<QString>("outcome"); // "kept", "shrunk" or "cut"
        const QString words = u"Harbour words and river names "_s.repeated(8);
        const QString doubleStruck = u"a\U0001D538b\U0001D539"_s.repeated(30);
        // Room for "Harbour" and half a surrogate pair, which measures narrower than the whole
        // pair here: only a cut that split the pair would keep more than "Harbour".
        const QString smiles = u"Harbour\U0001F600\U0001F600 again"_s;
        RecordingGraphics g;
        g.setTextSize(12);
        const double halfPair = g.stringWidth(smiles.left(8) + kEllipsis);
        const QString blanks = u"Harbour"_s + QString(300, u' ') + u"End"_s;
        QTest::newRow("fits one line: kept")
            << u"width"_s << u"Harbour Words"_s << 200.0 << u"kept"_s;
        QTest::newRow("too wide: cut") << u"width"_s << words << 200.0 << u"cut"_s;
        QTest::newRow("surrogate pairs stay whole")
            << u"width"_s << doubleStruck << 151.0 << u"cut"_s;
        QTest::newRow("a surrogate pair is not split")
            << u"width"_s << smiles << halfPair << u"cut"_s;
        QTest::newRow("blanks before the cut go") << u"width"_s << blanks << 100.0 << u"cut"_s;
        QTest::newRow("fits two lines: kept")
            << u"lines"_s << u"Harbour words and river names"_s << 120.0 << u"kept"_s;
        QTest::newRow("too tall: cut") << u"lines"_s << words << 120.0 << u"cut"_s;
        QTest::newRow("surrogate pairs stay whole in lines")
            << u"lines"_s << doubleStruck << 90.0 << u"cut"_s;
        QTest::newRow("fits at 30 points: kept")
            << u"shrink"_s << u"Harbour Words"_s << 400.0 << u"kept"_s;
        QTest::newRow("fits smaller: shrunk")
            << u"shrink"_s << u"The Great Harbour and River Crossword"_s << 400.0 << u"shrunk"_s;
        QTest::newRow("too wide at 12 points: cut") << u"shrink"_s << words << 400.0 << u"cut"_s;
    }
    void fitting()
    {
        QFETCH(QString, fit);
        QFETCH(QString, text);
        QFETCH(double, room);
        QFETCH(QString, outcome);
        RecordingGraphics g;
        g.setTextSize(12);
        QString result;
        if (fit == u"width"_s)
            result = Printing::cutToWidth(g, text, room);
        else if (fit == u"lines"_s)
            result = Printing::cutToLines(g, text, room, 2);
        else
            result = Printing::shrinkToFit(g, text, room, 30, 12);

        // In its room at the size in force: one line of room, or two lines' height.
        const auto fits = [&](const QString &shown) {
            if (fit == u"lines"_s)
                return g.stringHeight(shown, room) <= linesHeight(g, 2);
            return g.stringWidth(shown) <= room;
        };
        QVERIFY2(fits(result), qPrintable(result));
        QVERIFY2(QStringView(result).isValidUtf16(), qPrintable(result));

        if (fit == u"shrink"_s) {
            const double expectedSize = outcome == u"kept"_s ? 30 : outcome == u"cut"_s ? 12 : 0;
            if (expectedSize > 0) {
                QCOMPARE(g.textSize(), expectedSize);
            } else { // as large as fits
                QVERIFY(g.textSize() < 30 && g.textSize() > 12);
                g.setTextSize(g.textSize() + 1);
                QVERIFY(!fits(text));
                g.setTextSize(g.textSize() - 1);
            }
        }
        if (outcome != u"cut"_s) {
            QCOMPARE(result, text);
            return;
        }
        QVERIFY(!fits(text));
        QCOMPARE(result.back(), kEllipsis);
        const QString kept = keptPart(result);
        QVERIFY(text.startsWith(kept));
        QVERIFY(!kept.isEmpty());
        QVERIFY2(!kept.back().isSpace(), qPrintable(result));
        QVERIFY(!kept.back().isHighSurrogate());
        // The longest cut that fits: the next longer one does not.
        QVERIFY(!fits(nextLongerStart(text, kept) + kEllipsis));
    }

    // Each caller, given a text too large for it, draws the longest cut of that text (at the
    // smallest size where it shrinks) that lies in its own room.
    void callers_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<double>("room");
        QTest::addColumn<int>("lines"); // 1: one unwrapped line
        QTest::addColumn<double>("size");
        QTest::newRow("score page: player's name") << u"name"_s << 542.0 << 1 << 12.0;
        QTest::newRow("review page: title") << u"review title"_s << 542.0 << 1 << 12.0;
        QTest::newRow("review page: instructions")
            << u"review instructions"_s << 572.0 << 1 << 12.0;
        QTest::newRow("review page in its frame: instructions")
            << u"framed review instructions"_s << 553.0 << 1 << 12.0;
        QTest::newRow("crossword: title") << u"crossword title"_s << 568.0 << 1 << 12.0;
        QTest::newRow("crossword: instructions")
            << u"crossword instructions"_s << 568.0 << 4 << 10.0;
    }
    void callers()
    {
        QFETCH(QString, caller);
        QFETCH(double, room);
        QFETCH(int, lines);
        QFETCH(double, size);
        const QString text = u"Harbour words and river names "_s.repeated(40).trimmed();
        DrawCall drawn;
        if (caller == u"name"_s) {
            Printing::ScoreSheet sheet;
            sheet.playername = text;
            RecordingGraphics g;
            Printing::drawScoreReport(g, sheet);
            drawn = g.calls(DrawCall::Kind::Text).value(1);
        } else if (caller.contains(u"review"_s)) {
            Globals::printborder = caller.startsWith(u"framed"_s);
            RecordingGraphics g;
            const bool title = caller.endsWith(u"title"_s);
            Printing::printborder2(g, 2, title ? text : u"Birds"_s, title ? u"Do it."_s : text);
            drawn = g.calls(DrawCall::Kind::Text).value(title ? 0 : 1);
            if (!title) { // the page number stays whole after the cut
                QVERIFY(drawn.text.endsWith(u"\u2026 (Page 2)"_s));
                drawn.text.chop(u" (Page 2)"_s.size());
                room -= [&] {
                    RecordingGraphics m;
                    m.setTextFont(u"Times"_s);
                    m.setTextSize(12);
                    return m.stringWidth(u" (Page 2)"_s);
                }();
            }
        } else {
            FakePlayerView view;
            SmallPuzzle::workedExample();
            const bool title = caller.endsWith(u"title"_s);
            Globals::Puzzletitle = title ? text : u"Birds"_s;
            Globals::instructions = title ? u"Do it."_s : text;
            auto context = std::make_unique<RecordingGraphics>(612, 792);
            const auto log = context->log();
            Printing::CrosswordReport report(view);
            report.runOn(std::move(context), 792, 612);
            for (const DrawCall &t : log->texts())
                if (t.sheet == 1 && (title ? t.bold : t.italic) && drawn.text.isEmpty())
                    drawn = t;
        }
        QCOMPARE(drawn.textSize, size);
        QCOMPARE(drawn.text.back(), kEllipsis);
        QVERIFY(text.startsWith(keptPart(drawn.text)));
        RecordingGraphics m;
        takeFontOf(m, drawn);
        if (lines > 1)
            QCOMPARE(drawn.width, room);
        const auto fits = [&](const QString &shown) {
            if (lines > 1)
                return m.stringHeight(shown, room) <= linesHeight(m, lines);
            return m.stringWidth(shown) <= room;
        };
        QVERIFY2(fits(drawn.text), qPrintable(drawn.text));
        // It fills its room: a longer cut would not fit.
        QVERIFY(!fits(nextLongerStart(text, keptPart(drawn.text)) + kEllipsis));
    }
};

QTEST_MAIN(TestTextFit)
#include "TestTextFit.moc"
