/*
 * Tests drawCrossword by drawing onto a RecordingGraphics and checking the recorded calls: frames
 * (Rect) for lettered cells, fills for faces and offset squares, texts for numbers and letters,
 * and the picture. Before each test, init resets Globals, clears the fake view's playgrid, sets
 * upper case and loads the worked 4 x 3 example. Each test then changes Globals or m_view and
 * calls draw. Expected positions are offsets from the box corner (kX, kY) on a 20-dot cell pitch.
 */
#include "../grid/SmallPuzzle.h"
#include "printing/PrintedGrid.h"
#include "printing/RecordingGraphics.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Printing::DrawCall;

namespace {

// The box corner handed to drawCrossword; every expected coordinate below is measured from it.
constexpr qint64 kX = 56;
constexpr qint64 kY = 100;

// The worked 4 x 3 grid: C A R D / O . . I / W W A G; numbers 1 at (1,1), 2 at (4,1), 3 at (2,3).
// Its cells start 210 dots in from the box's left edge.
constexpr double kLeft = kX + 210;

// Exact size match: grid numbers are drawn at 6 points and letters at 10, so this separates them.
QList<DrawCall> ofSize(const QList<DrawCall> &texts, double size)
{
    QList<DrawCall> found;
    for (const DrawCall &t : texts)
        if (t.textSize == size)
            found.append(t);
    return found;
}

QStringList textsOf(const QList<DrawCall> &calls)
{
    QStringList found;
    for (const DrawCall &t : calls)
        found.append(t.text);
    return found;
}

} // namespace

class TestPrintedGrid : public QObject
{
    Q_OBJECT

    FakePlayerView m_view;

    // Draws into g and returns everything recorded; callers may query g again by kind.
    QList<DrawCall> draw(Printing::RecordingGraphics &g)
    {
        Printing::drawCrossword(g, m_view, kX, kY);
        return g.calls();
    }

private slots:
    // m_view is a member, so it outlives each test; clearing playgrid drops the picture-block mark
    // that shapeCellsFillersAndThePictureBlock sets. Globals is reset before workedExample, so the
    // example is not overwritten.
    void init()
    {
        Globals::initialise();
        m_view.playgrid.fill(0);
        m_view.plettercase = 1;
        SmallPuzzle::workedExample();
    }

    void cellsAndNumbers()
    {
        Printing::RecordingGraphics g;
        draw(g);
        const QList<DrawCall> frames = g.calls(DrawCall::Kind::Rect);
        QCOMPARE(frames.size(), 10); // every lettered cell
        QCOMPARE(frames.first().x, kLeft);
        QCOMPARE(frames.first().y, double(kY));
        QCOMPARE(frames.first().width, 21.0);
        QCOMPARE(frames.last().x, kLeft + 60);
        QCOMPARE(frames.last().y, double(kY + 40));
        const QList<DrawCall> numbers = ofSize(g.texts(), 6);
        QCOMPARE(textsOf(numbers), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(numbers[1].x, kLeft + 60 + 3);
        QCOMPARE(numbers[1].y, double(kY + 7));
        QCOMPARE(numbers[1].fontName, u"Times"_s);
        QCOMPARE(numbers[2].x, kLeft + 20 + 3);
        QCOMPARE(numbers[2].y, double(kY + 40 + 7));
        QCOMPARE(Globals::scalecrossx, 1.0);
        QCOMPARE(Globals::scalecrossy, 1.0);
    }

    // 25 × 20 cells on a 20 pitch fill 500 × 400 dots; the last frame's extra dot gives 501 and
    // 401. The worked grid's 210 equals (500 − 4 × 20) / 2.
    void fullGridFillsTheBox()
    {
        Globals::initialise();
        SmallPuzzle::start(25, 20);
        // AB across from (24,20) fills the last two cells of the bottom row, so the first and last
        // frames are columns 24 and 25: 23 × 20 = 460.
        SmallPuzzle::place(u"AB"_s, SmallPuzzle::kAcross, 24, 20);
        Printing::RecordingGraphics g;
        draw(g);
        const DrawCall last = g.calls(DrawCall::Kind::Rect).last();
        QCOMPARE(last.x + last.width, double(kX + 500 + 1));
        QCOMPARE(last.y + last.height, double(kY + 400 + 1));
        // A 25-column grid starts at the box's edge.
        QCOMPARE(g.calls(DrawCall::Kind::Rect).first().x, double(kX + 460));
    }

    // Counts are offset squares (fills 4 dots right of a cell's pitch) over the 10 lettered cells:
    // white, and dark grey (50,50,50).
    void styles_data()
    {
        QTest::addColumn<qint64>("blackouts");
        QTest::addColumn<qint64>("shape");
        QTest::addColumn<int>("whiteOffsets");
        QTest::addColumn<int>("darkOffsets");
        QTest::newRow("drop shadow") << qint64(0) << qint64(0) << 10 << 10;
        QTest::newRow("drop shadow, shaped") << qint64(0) << qint64(1) << 10 << 0;
        QTest::newRow("blackouts") << qint64(1) << qint64(0) << 10 << 0;
        QTest::newRow("plain grid") << qint64(2) << qint64(0) << 0 << 0;
    }
    void styles()
    {
        QFETCH(qint64, blackouts);
        QFETCH(qint64, shape);
        QFETCH(int, whiteOffsets);
        QFETCH(int, darkOffsets);
        Globals::blackouts = blackouts;
        Globals::applyshape = shape;
        Printing::RecordingGraphics g;
        draw(g);
        int white = 0;
        int dark = 0;
        for (const DrawCall &fill : g.calls(DrawCall::Kind::Fill)) {
            // Faces start on multiples of 20 from kLeft and offset squares 4 further, so x mod 20
            // tells them apart; any fill off that position must be a white face.
            const bool offset = qint64(fill.x - kLeft) % 20 == 4;
            if (offset && fill.colour == QColor(255, 255, 255))
                ++white;
            if (offset && fill.colour == QColor(50, 50, 50))
                ++dark;
            if (!offset)
                QCOMPARE(fill.colour, QColor(255, 255, 255)); // the faces
        }
        QCOMPARE(white, whiteOffsets);
        QCOMPARE(dark, darkOffsets);
    }

    // Grid value 2 marks an empty cell inside the shape (blue face); value 1 with no letter draws
    // nothing; "~" is a filler; playgrid 1 with a player letter marks a picture block.
    void shapeCellsFillersAndThePictureBlock()
    {
        Globals::applyshape = 1;
        Globals::grid(2, 2) = 2; // empty cell inside the shape: blue
        Globals::grid(3, 2) = 1; // outside: nothing
        Globals::letter(3, 2) = QString();
        Globals::letter(2, 1) = u"~"_s; // filler: offsets, no face
        m_view.playgrid(4, 1) = 1;      // picture block: nothing at all
        Globals::pletter(4, 1) = u"d"_s;
        Printing::RecordingGraphics g;
        draw(g);
        const QList<DrawCall> fills = g.calls(DrawCall::Kind::Fill);
        // Fills whose corner is exactly (x, y), so a cell's face and its offset square are counted
        // apart.
        const auto at = [&](double x, double y) {
            QList<DrawCall> found;
            for (const DrawCall &f : fills)
                if (f.x == x && f.y == y)
                    found.append(f);
            return found;
        };
        QCOMPARE(at(kLeft + 20, kY + 20).value(0).colour, QColor(89, 141, 217));
        QCOMPARE(at(kLeft + 40, kY + 20).size(), 0);
        QCOMPARE(at(kLeft + 20, kY).size(), 0);     // filler has no face
        QCOMPARE(at(kLeft + 24, kY + 4).size(), 1); // but its offset square (white)
        QCOMPARE(at(kLeft + 60, kY).size(), 0);     // picture block
        QCOMPARE(at(kLeft + 64, kY + 4).size(), 0);
        // Cell (4,1) carries number 2 and the player's d; the picture block suppresses both.
        QVERIFY(!textsOf(g.texts()).contains(u"2"_s));
        QVERIFY(!textsOf(g.texts()).contains(u"D"_s));
    }

    void lettersAndHints_data()
    {
        QTest::addColumn<qint64>("hints");
        QTest::addColumn<QStringList>("letters"); // in drawing order
        QTest::newRow("none") << qint64(0) << QStringList{u"R"_s};
        QTest::newRow("first letters") << qint64(1) << QStringList{u"C"_s, u"R"_s, u"D"_s, u"W"_s};
        QTest::newRow("vowels") << qint64(2) << QStringList{u"A"_s, u"R"_s, u"O"_s, u"I"_s, u"A"_s};
    }
    // The player's letter R at (3,1); hints only where the player typed nothing.
    void lettersAndHints()
    {
        QFETCH(qint64, hints);
        QFETCH(QStringList, letters);
        Globals::phints = hints;
        Globals::pletter(3, 1) = u"r"_s;
        Printing::RecordingGraphics g;
        draw(g);
        QCOMPARE(textsOf(ofSize(g.texts(), 10)), letters);
    }

    // Both the measuring and the letter use 10 points; the font is reset because draw leaves its
    // own settings on g. Lower case sits one dot higher (kY + 4 + h) than upper case (kY + 5 + h);
    // x is column 3 plus the truncated centring gap plus 1.
    void letterPlacementFollowsTheCase()
    {
        Globals::pletter(3, 1) = u"r"_s;
        Printing::RecordingGraphics g;
        m_view.plettercase = 1;
        draw(g);
        g.setTextFont(QString());
        g.setTextSize(10);
        const double h = qint64(g.stringHeight(u"r"_s, 30) - 1);
        const DrawCall upper = ofSize(g.texts(), 10).value(0);
        QCOMPARE(upper.text, u"R"_s);
        QCOMPARE(upper.x, kLeft + 40 + qint64((20 - g.stringWidth(u"R"_s)) / 2 + 1));
        QCOMPARE(upper.y, kY + 5 + h);
        g.clear();
        m_view.plettercase = 0;
        draw(g);
        const DrawCall lower = ofSize(g.texts(), 10).value(0);
        QCOMPARE(lower.text, u"r"_s);
        QCOMPARE(lower.y, kY + 4 + h);
        // Y is no vowel.
        g.clear();
        // plettercase is still 0 here, so the vowel hints come out lower case; Y replaces D and
        // adds no hint.
        Globals::letter(4, 1) = u"Y"_s;
        Globals::phints = 2;
        draw(g);
        QCOMPARE(textsOf(ofSize(g.texts(), 10)),
                 (QStringList{u"a"_s, u"r"_s, u"o"_s, u"i"_s, u"a"_s}));
    }

    // With no words only the picture is drawn: one call, the whole 50 × 40 source at transparency
    // 20. The context's own transparency is back to 0 afterwards.
    void pictureUnderTheGridAndNoCellsWithoutWords()
    {
        Globals::Clipart = QImage(50, 40, QImage::Format_RGB32);
        Globals::totalwords = 0;
        Printing::RecordingGraphics g;
        draw(g);
        QCOMPARE(g.calls().size(), 1);
        const DrawCall picture = g.calls().first();
        QCOMPARE(picture.kind, DrawCall::Kind::Picture);
        QCOMPARE((QList<double>{picture.x, picture.y, picture.width, picture.height}),
                 (QList<double>{kLeft, double(kY), 505, 405}));
        QCOMPARE(picture.source, QRectF(0, 0, 50, 40));
        QCOMPARE(picture.transparency, 20.0);
        QCOMPARE(g.transparency(), 0.0);
    }
};

QTEST_MAIN(TestPrintedGrid)
#include "TestPrintedGrid.moc"
