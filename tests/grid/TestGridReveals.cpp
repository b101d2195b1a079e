/*
 * Renders a prepared grid through the shared fixture with the solution shown, with a first-letter
 * hint or with the vowel hint, then reads pixels back to check fills, frames and ink. Each slot
 * sets puzzle data in Globals and view fields in m_view, calls render, and probes cells through
 * cellRect and quietSpot with the colour predicates of GridProbes. Globals is shared state, so
 * cleanup reinitialises it after every slot, and init resets the fixture before the next one.
 */
#include "grid/GridRenderer.h"

#include "grid/GridFixture.h"
#include "grid/GridProbes.h"
#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace SmallPuzzle;
using namespace GridProbes;

// The grid picture while the solution, a first letter or the vowels show.
class TestGridReveals final : public QObject, public GridFixture
{
    Q_OBJECT

private slots:
    void init() { resetFixture(); }
    void cleanup() { Globals::initialise(); }

    void solutionShows()
    {
        bigCells();
        // Cells (3,1) and (4,1) get the two filler solutions, and (3,1) also gets a typed Q. The
        // checks at the end expect neither cell to draw blue ink, and (3,1) not to get its yellow
        // typed-letter fill.
        Globals::letter(3, 1) = u"~"_s;
        Globals::letter(4, 1) = u" "_s;
        Globals::pletter(1, 1) = u"X"_s; // a wrong letter stays hidden
        Globals::pletter(3, 1) = u"Q"_s;
        Globals::clnum(1, 1) = 1;
        Globals::currentcluenum = 1;
        m_view.showsolution = 1;
        const QImage picture = render();
        // With showsolution set, (1,1) draws the solution in revealBlue instead of the typed X in
        // letterBlue. It keeps the gold of the current clue's numbered cell.
        QVERIFY(count(picture, cellRect(1, 1), revealBlue) > 0);
        QCOMPARE(count(picture, cellRect(1, 1), letterBlue), 0);
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kGold);
        QVERIFY(count(picture, cellRect(1, 1), ink) > 0);     // the number stays
        QCOMPARE(count(picture, cellRect(3, 1), blueInk), 0); // no letter on a filler
        QCOMPARE(count(picture, cellRect(3, 1), [](const QColor &c) { return c == kYellow; }), 0);
        QCOMPARE(count(picture, cellRect(4, 1), blueInk), 0);

        // Lower case reveals are centred by the lower-case width.
        const QFontMetricsF metrics(Grid::gridFont(0.7 * 90), &picture);
        const QRect box = inkBox(picture, cellRect(2, 1), revealBlue);
        // The cell centre is taken 45 pixels right of pgridx, half of the 90 the font size above
        // is scaled from. The ink may be off it by up to 4 pixels.
        const qreal centre = m_view.pgridx(2, 1) + 45;
        QVERIFY(qAbs(box.center().x() - centre) <= 4);
        // QRect::bottom is inclusive, hence the + 1. The ink's lower edge must lie within 1.5
        // pixels of pgridy plus (1.1 × ascent + 114) / 2 for that font.
        QVERIFY(qAbs(box.bottom() + 1 -
                     (m_view.pgridy(2, 1) + (1.1 * metrics.ascent() + 114) / 2)) <= 1.5);
    }

    // The two oblong canvases swap width and height yet expect the same 14 points, so only the
    // smaller side sets the size. The square canvas is 130 on its smaller side and expects 17.5.
    void revealSizeFollowsTheSmallerSide_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<qreal>("points");
        QTest::newRow("30 x 20 cells") << QSize(155, 105) << 14.0;
        QTest::newRow("20 x 30 cells") << QSize(105, 155) << 14.0;
        QTest::newRow("25 x 25 cells") << QSize(130, 130) << 17.5;
    }
    void revealSizeFollowsTheSmallerSide()
    {
        QFETCH(QSize, canvas);
        QFETCH(qreal, points);
        start(5, 5);
        place(u"HH"_s, kAcross, 1, 1);
        m_surface.canvasSize = canvas;
        m_view.showsolution = 1;
        QImage picture = render();
        const QRect revealed = inkBox(picture, cellRect(1, 1), revealBlue);
        // The same letter typed and drawn at that size in the normal style: same ink height.
        QImage sample = Grid::newGridPicture(QSize(60, 60), 1.0);
        QPainter painter(&sample);
        painter.setFont(Grid::gridFont(points));
        // The pen is pure blue, so the revealBlue probe picks up the sample's ink just as it does
        // the rendered reveal.
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(QPointF(10, 40), u"H"_s);
        painter.end();
        QCOMPARE(revealed.height(), inkBox(sample, sample.rect(), revealBlue).height());
    }

    void firstLetterHint()
    {
        // Dark mode: a hinted cell is white among light grey cells.
        m_surface.darkMode = true;
        bigCells();
        place(u"CD"_s, kDown, 3, 1);
        Globals::clnum(1, 1) = 1;
        Globals::clnum(3, 1) = 2;
        Globals::currentcluenum = 2;
        Globals::pletter(3, 1) = u"x"_s;
        m_view.playpick = 2;
        Globals::hints = 1;
        Grid::RenderOutcome outcome;
        const QImage picture = render(&outcome);
        // A word is selected, so the hint is drawn in this pass: there is no request to pick a
        // clue, and hints keeps its value for the next render.
        QVERIFY(!outcome.selectClueFirst);
        QCOMPARE(Globals::hints, 1);
        // The selected word's start cell: white, framed, the solution, no number, no gold.
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kWhite);
        // The frame is probed at the cell's top-left corner, pgridx and pgridy.
        QCOMPARE(at(picture, m_view.pgridx(3, 1), m_view.pgridy(3, 1)), kFrame);
        QVERIFY(count(picture, cellRect(3, 1), revealBlue) > 0);
        QCOMPARE(count(picture, cellRect(3, 1), ink), 0);
        // Other cells: the base layer with the number, no typed-letter fill.
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kLightGrey);
        QVERIFY(count(picture, cellRect(1, 1), ink) > 0);
        QCOMPARE(at(picture, quietSpot(3, 2).x(), quietSpot(3, 2).y()), kLightGrey);
    }

    void firstLetterHintFindsTheStartCellByPosition()
    {
        // A start cell without a number must not make every unnumbered cell its match.
        m_surface.darkMode = true;
        bigCells();
        place(u"CDE"_s, kDown, 3, 1);
        m_view.playpick = 2;
        Globals::hints = 1;
        const QImage picture = render();
        // (3,2), later in the same word, and (1,1), outside it, must stay light grey even though
        // neither has a number either.
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kWhite);
        QCOMPARE(at(picture, quietSpot(3, 2).x(), quietSpot(3, 2).y()), kLightGrey);
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kLightGrey);
    }

    void firstLetterHintWithoutASelection()
    {
        bigCells();
        Globals::clnum(1, 1) = 1;
        Globals::currentcluenum = 1;
        Globals::pletter(2, 1) = u"b"_s;
        m_view.playpick = 0;
        Globals::hints = 1;
        Grid::RenderOutcome outcome;
        QImage picture = render(&outcome);
        // With playpick 0 there is no word to hint. The render reports selectClueFirst and sets
        // hints to 0, which is why the second render below no longer reports it.
        QVERIFY(outcome.selectClueFirst);
        QCOMPARE(Globals::hints, 0);
        // The pass finished in normal play after the first cell.
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kGold);
        // (2,1) holds the typed b, so normal play gives it the yellow typed-letter fill.
        QCOMPARE(at(picture, quietSpot(2, 1).x(), quietSpot(2, 1).y()), kYellow);
        picture = render(&outcome);
        QVERIFY(!outcome.selectClueFirst); // once per request
    }

    void vowelHint()
    {
        m_surface.darkMode = true;
        start(5, 4);
        // The solutions are a, Y, E, b and ~. The vowels light up whatever their case, while Y,
        // the consonant b and the filler stay grey.
        place(u"aYEb~"_s, kAcross, 1, 1);
        Globals::hints = 2;
        const QImage picture = render();
        const QList<QColor> expected{kWhite, kLightGrey, kWhite, kLightGrey, kLightGrey};
        for (qint64 c = 1; c <= 5; ++c)
            QCOMPARE(at(picture, quietSpot(c, 1).x(), quietSpot(c, 1).y()), expected[c - 1]);
    }

    void pictureBlockCellsNeverReveal()
    {
        bigCells();
        Globals::pletter(1, 1) = u"z"_s;
        // playgrid marks (1,1) and (2,1) as picture-block cells; the checks expect them to ignore
        // both showsolution and the vowel hint.
        m_view.playgrid(1, 1) = 1;
        m_view.playgrid(2, 1) = 1;
        m_view.playpick = 1;
        m_view.showsolution = 1;
        Globals::hints = 2; // "A" is a vowel
        const QImage picture = render();
        // (1,1) still shows the typed z in letterBlue on yellow, as a typed letter does elsewhere.
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kYellow);
        QVERIFY(count(picture, cellRect(1, 1), letterBlue) > 0);
        QCOMPARE(count(picture, cellRect(1, 1), revealBlue), 0);
        QCOMPARE(count(picture, cellRect(2, 1), blueInk), 0);
    }
};

// QTEST_MAIN builds an application object, which the fonts and painting in these tests need.
QTEST_MAIN(TestGridReveals)
#include "TestGridReveals.moc"
