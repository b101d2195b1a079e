/*
 * Checks Grid's rendering of the play grid through GridFixture, whose render() returns the picture
 * drawn from the model, m_view and m_surface. GridProbes supplies the helpers that read pixels and
 * ink boxes from the result. Each test sets Globals, the view and the surface (canvas size, dark
 * mode, window width, device pixel ratio) and then renders. It then compares pixels and the
 * geometry the renderer writes back into the view: the cell sizes xbox and ybox and each cell's
 * origin in pgridx and pgridy.
 */
#include "grid/GridRenderer.h"

#include "grid/GridFixture.h"
#include "grid/GridProbes.h"
#include "grid/SmallPuzzle.h"
#include "puzzle/Globals.h"
#include "texts/ErrorReport.h"

#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace SmallPuzzle;
using namespace GridProbes;

// The grid picture in normal play: geometry, background, cells, numbers and typed letters.
class TestGridRenderer final : public QObject, public GridFixture
{
    Q_OBJECT

private slots:
    void init() { resetFixture(); }
    // init resets the fixture, and cleanup resets Globals so no puzzle leaks into the next test.
    void cleanup() { Globals::initialise(); }

    void geometry_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<QList<qint64>>("expected"); // xbox, ybox, left, top, last x, last y
        // The expected values centre the grid. 455 - 25 × 18 = 5 leaves a left of 2, and 464 - 20
        // × 22 = 24 a top of 12. The last cell then sits at 2 + 24 × 18 = 434 and 12 + 19 × 22 =
        // 430.
        QTest::newRow("455 x 464, 25 x 20") << QSize(455, 464) << qint64(25) << qint64(20)
                                            << QList<qint64>({18, 22, 2, 12, 434, 430});
        QTest::newRow("455 x 464, 15 x 15") << QSize(455, 464) << qint64(15) << qint64(15)
                                            << QList<qint64>({30, 30, 2, 7, 422, 427});
        QTest::newRow("600 x 500, 25 x 20") << QSize(600, 500) << qint64(25) << qint64(20)
                                            << QList<qint64>({23, 24, 12, 10, 564, 466});
        // With 30 columns the box width follows all 30 (455 - 30 × 15 = 5, left 2). Origins are
        // still written for 25 columns only, the last at 2 + 24 × 15 = 362.
        QTest::newRow("30 columns: only 25 drawn") << QSize(455, 464) << qint64(30) << qint64(20)
                                                   << QList<qint64>({15, 22, 2, 12, 362, 430});
    }
    void geometry()
    {
        QFETCH(QSize, canvas);
        QFETCH(qint64, columns);
        QFETCH(qint64, rows);
        QFETCH(QList<qint64>, expected);
        start(columns, rows);
        place(u"A"_s, kAcross, 1, 1);
        // -7 marks any origin that the render did not write.
        m_view.pgridx.fill(-7);
        m_view.pgridy.fill(-7);
        m_surface.canvasSize = canvas;
        const QImage picture = render();

        // The renderer names itself in rsModule.
        QCOMPARE(resizer::rsModule, u"drawgrid"_s);
        QCOMPARE(picture.size(), canvas);
        QCOMPARE(m_view.xbox, expected[0]);
        QCOMPARE(m_view.ybox, expected[1]);
        QCOMPARE(m_view.pgridx(1, 1), expected[2]);
        QCOMPARE(m_view.pgridy(1, 1), expected[3]);
        const qint64 lastColumn = std::min<qint64>(columns, 25);
        QCOMPARE(m_view.pgridx(lastColumn, rows), expected[4]);
        QCOMPARE(m_view.pgridy(lastColumn, rows), expected[5]);
        if (lastColumn < 25)
            QCOMPARE(m_view.pgridx(lastColumn + 1, 1), -7); // cells outside keep old origins
        if (rows < 20)
            QCOMPARE(m_view.pgridy(1, rows + 1), -7);
        // Index 0 is never written, because cells are counted from 1.
        QCOMPARE(m_view.pgridx(0, 0), -7);
    }

    void cellColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qint64>("applyshape");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qint64>("code"); // Globals::grid of the cell
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<bool>("framed");
        const QList<bool> modes{false, true};
        for (const bool dark : modes) {
            const char *mode = dark ? "dark" : "light";
            const QColor background = dark ? kDarkBackground : kLightBackground;
            // A cell with a letter is white in light mode and light grey in dark mode. A space
            // letter is (204, 226, 255) in both modes.
            QTest::addRow("%s letter", mode)
                << dark << qint64(0) << u"A"_s << qint64(0) << (dark ? kLightGrey : kWhite) << true;
            QTest::addRow("%s space letter", mode)
                << dark << qint64(0) << u" "_s << qint64(0) << QColor(204, 226, 255) << true;
            QTest::addRow("%s filler letter", mode)
                << dark << qint64(0) << u"~"_s << qint64(1)
                << (dark ? QColor(150, 150, 150) : kLightGrey) << true;
            QTest::addRow("%s filler letter, shaped", mode)
                << dark << qint64(1) << u"~"_s << qint64(1)
                << (dark ? QColor(150, 150, 150) : kLightGrey) << true;
            // An empty cell of code 2 takes the background with no frame unless applyshape is on,
            // which paints it (89, 141, 217) and frames it. An empty cell of code 1 under the
            // shape is light grey in both modes.
            QTest::addRow("%s empty cell", mode)
                << dark << qint64(0) << QString() << qint64(2) << background << false;
            QTest::addRow("%s empty cell inside the shape", mode)
                << dark << qint64(1) << QString() << qint64(2) << QColor(89, 141, 217) << true;
            QTest::addRow("%s empty filler cell", mode)
                << dark << qint64(1) << QString() << qint64(1) << kLightGrey << true;
            QTest::addRow("%s empty plain cell, shaped", mode)
                << dark << qint64(1) << QString() << qint64(0) << background << true;
        }
    }
    void cellColours()
    {
        QFETCH(bool, dark);
        QFETCH(qint64, applyshape);
        QFETCH(QString, letter);
        QFETCH(qint64, code);
        QFETCH(QColor, expected);
        QFETCH(bool, framed);
        bigCells();
        Globals::applyshape = applyshape;
        // Letter and grid code are set straight into cell (4, 3), so the cases can pair them
        // freely.
        Globals::letter(4, 3) = letter;
        Globals::grid(4, 3) = code;
        m_surface.darkMode = dark;
        const QImage picture = render();

        const qint64 x = m_view.pgridx(4, 3);
        const qint64 y = m_view.pgridy(4, 3);
        QCOMPARE(at(picture, quietSpot(4, 3).x(), quietSpot(4, 3).y()), expected);
        QCOMPARE(at(picture, 1, 1), dark ? kDarkBackground : kLightBackground);
        // The frame covers the cell's edge lines, shared with the next cell.
        QCOMPARE(at(picture, x, y) == kFrame, framed);
        // xbox past the origin is the right edge line, which the next cell shares, and the frame
        // reaches it. The same holds for ybox and the bottom line.
        QCOMPARE(at(picture, x + m_view.xbox, y + 5) == kFrame, framed);
        QCOMPARE(at(picture, x + 5, y + m_view.ybox) == kFrame, framed);
        // One pixel in from the corner is inside the cell, so it never takes the frame colour.
        QVERIFY(at(picture, x + 1, y + 1) != kFrame);
    }

    void currentClueIsGoldUntilTyped()
    {
        bigCells();
        place(u"CD"_s, kDown, 3, 1);
        Globals::clnum(1, 1) = 1;
        // Cell (3, 1) carries number 2, which is the current clue, so it is gold. (1, 1) has a
        // number but is not current.
        Globals::clnum(3, 1) = 2;
        Globals::currentcluenum = 2;
        QImage picture = render();
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kGold);
        QCOMPARE(at(picture, quietSpot(1, 1).x(), quietSpot(1, 1).y()), kWhite);
        QCOMPARE(at(picture, quietSpot(3, 2).x(), quietSpot(3, 2).y()), kWhite); // not numbered

        // Any typed letter turns its cell yellow, in the selected word or not.
        Globals::pletter(3, 1) = u"c"_s;
        Globals::pletter(2, 1) = u"b"_s;
        picture = render();
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kYellow);
        QCOMPARE(at(picture, quietSpot(2, 1).x(), quietSpot(2, 1).y()), kYellow);
        QCOMPARE(at(picture, m_view.pgridx(3, 1), m_view.pgridy(3, 1)), kFrame);
        QVERIFY(count(picture, cellRect(3, 1), ink) > 0); // the number shows on the yellow

        // With no current clue and the letter cleared, the cell goes back to white.
        Globals::currentcluenum = 0;
        Globals::pletter(3, 1) = QString();
        picture = render();
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kWhite);
    }

    void numbersSwitchSizeAtTheWideWindow_data()
    {
        QTest::addColumn<qint64>("windowWidth");
        QTest::addColumn<int>("baseline");
        QTest::newRow("1379: size 8 at y + 9") << qint64(1379) << 9;
        QTest::newRow("1380: size 12 at y + 12") << qint64(1380) << 12;
    }
    void numbersSwitchSizeAtTheWideWindow()
    {
        QFETCH(qint64, windowWidth);
        QFETCH(int, baseline);
        bigCells();
        Globals::clnum(1, 1) = 8;
        m_surface.windowWidth = windowWidth;
        const QImage picture = render();
        const qint64 x = m_view.pgridx(1, 1);
        const qint64 y = m_view.pgridy(1, 1);
        const QRect box = inkBox(picture, cellRect(1, 1), ink);
        QVERIFY(!box.isEmpty());
        // The ink's lowest row is one pixel above the baseline, within a pixel of tolerance. The
        // number starts 2 to 5 pixels in from the cell's left edge.
        QVERIFY2(qAbs(box.bottom() - (y + baseline - 1)) <= 1,
                 qPrintable(QString::number(box.bottom() - y)));
        QVERIFY(box.left() >= x + 2 && box.left() <= x + 5);
        // Digits stand about 0.7 of the font size high: 8 -> ~6, 12 -> ~9 pixels.
        QVERIFY2(qAbs(box.height() - baseline * 0.72) <= 1.5,
                 qPrintable(QString::number(box.height())));
        // The number stays in the left half of the cell, since nothing else in it is dark.
        QVERIFY(box.right() < x + m_view.xbox / 2); // nothing else in the cell is dark
    }

    void typedLettersAreCentred_data()
    {
        QTest::addColumn<qint64>("windowWidth");
        QTest::addColumn<QString>("typed");
        QTest::newRow("narrow W") << qint64(1000) << u"W"_s;
        QTest::newRow("narrow I") << qint64(1000) << u"I"_s;
        QTest::newRow("wide M") << qint64(1400) << u"M"_s;
    }
    void typedLettersAreCentred()
    {
        QFETCH(qint64, windowWidth);
        QFETCH(QString, typed);
        bigCells();
        m_surface.windowWidth = windowWidth;
        Globals::pletter(1, 1) = typed;
        const QImage picture = render();
        const bool wide = windowWidth >= 1380;
        const qreal ybox = qreal(m_view.ybox);
        // The font size is 0.6 of ybox below a window width of 1380 and 0.7 from it. v is the
        // expected baseline below the cell top, built from the font's ascent.
        const QFontMetricsF metrics(Grid::gridFont((wide ? 0.7 : 0.6) * ybox), &picture);
        const qreal v = wide ? (1.2 * metrics.ascent() + ybox) / 2 + 1
                             : (1.1 * metrics.ascent() + ybox) / 2 + 2;

        const QRect box = inkBox(picture, cellRect(1, 1), letterBlue);
        QVERIFY(!box.isEmpty());
        // The centre counts the xbox + 1 pixels from the origin to the right edge line.
        const qreal cellCentre = m_view.pgridx(1, 1) + (m_view.xbox + 1) / 2.0;
        QVERIFY2(qAbs(box.center().x() - cellCentre) <= 4,
                 qPrintable(QString::number(box.center().x() - cellCentre)));
        // The bottom of the ink plus one is the baseline, allowed 1.5 pixels either way.
        QVERIFY2(qAbs(box.bottom() + 1 - (m_view.pgridy(1, 1) + v)) <= 1.5,
                 qPrintable(QString::number(box.bottom() + 1 - m_view.pgridy(1, 1) - v)));
        // Capitals stand about 0.73 of the font size high.
        QVERIFY(qAbs(box.height() - 0.73 * (wide ? 0.7 : 0.6) * ybox) <= 0.08 * ybox);
    }

    void letterCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("plettercase");
        QTest::addColumn<QString>("shownAs");
        QTest::newRow("upper case shows a as A") << u"a"_s << qint64(1) << u"A"_s;
        QTest::newRow("lower case shows A as a") << u"A"_s << qint64(0) << u"a"_s;
        QTest::newRow("digits stay") << u"7"_s << qint64(0) << u"7"_s;
    }
    void letterCase()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, plettercase);
        QFETCH(QString, shownAs);
        bigCells();
        m_view.plettercase = plettercase;
        Globals::pletter(2, 1) = stored;
        Globals::pletter(1, 1) = shownAs; // drawn as stored when the case matches it
        m_view.plettercase = plettercase;
        const QImage picture = render();
        // Cell (2, 1) needs a case change and (1, 1) does not, so equal pixels show that
        // plettercase picks the shown case: 1 gives upper, 0 gives lower, and digits are
        // untouched.
        const QImage a = picture.copy(cellRect(1, 1));
        const QImage b = picture.copy(cellRect(2, 1));
        QCOMPARE(a, b);
    }

    void pictureBehindTheGrid()
    {
        bigCells();
        Globals::letter(5, 4) = u"E"_s;
        Globals::letter(3, 1) = u"~"_s;
        Globals::grid(3, 1) = 1;
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        Globals::Clipart = red;
        Globals::newbmp = 1;
        QImage picture = render();

        // 80 % picture over the white of the new picture, a grey frame round the canvas.
        QVERIFY(near(at(picture, quietSpot(4, 3).x(), quietSpot(4, 3).y()), QColor(255, 51, 51)));
        QCOMPARE(at(picture, 0, 0), QColor(128, 128, 128));
        // The grey frame reaches the canvas's last column, 454 of a 455-pixel width.
        QCOMPARE(at(picture, 454, 1), QColor(128, 128, 128));
        // Shadows 4 pixels right of and below each letter cell; no filler grey.
        const qint64 x = m_view.pgridx(5, 4) + m_view.xbox;
        const qint64 y = m_view.pgridy(5, 4) + m_view.ybox;
        // x and y are the corner just past the cell, so (x + 2, y + 2) falls in the shadow while
        // the same column at the cell's top row does not.
        QCOMPARE(at(picture, x + 2, y + 2), QColor(0, 0, 0));
        QVERIFY(at(picture, x + 2, m_view.pgridy(5, 4) + 2) != QColor(0, 0, 0));
        // The filler cell (3, 1) shows white over a placed picture, where without one it shows
        // light grey.
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kWhite);

        // A picture that is not placed leaves white behind the cells, not stale memory.
        Globals::newbmp = 0;
        picture = render();
        QCOMPARE(at(picture, quietSpot(4, 3).x(), quietSpot(4, 3).y()), kWhite);
        // Without a placed picture the canvas corner is plain white, not the grey frame.
        QCOMPARE(at(picture, 0, 0), kWhite);
        QCOMPARE(at(picture, quietSpot(3, 1).x(), quietSpot(3, 1).y()), kLightGrey);
    }

    void highDensityScreen()
    {
        start(25, 20);
        place(u"AB"_s, kAcross, 1, 1);
        m_surface.devicePixelRatio = 2.0;
        const QImage picture = render();
        // At ratio 2 the image holds 455 × 2 by 464 × 2 device pixels, while xbox and the origins
        // stay logical. Origin (2, 12) is therefore device pixel (4, 24).
        QCOMPARE(picture.size(), QSize(910, 928));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(m_view.xbox, 18); // geometry stays in logical pixels
        QCOMPARE(m_view.pgridx(1, 1), 2);
        const int x = 2 * 2;
        const int y = 12 * 2;
        QCOMPARE(at(picture, x, y + 6), kFrame); // a frame is two device pixels wide
        QCOMPARE(at(picture, x + 1, y + 6), kFrame);
        // Device x = 6 lies past the two frame pixels and is already white.
        QCOMPARE(at(picture, x + 2, y + 6), kWhite);
    }

    void degenerateSizesDrawNoCells_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("xbox");
        QTest::addColumn<qint64>("ybox");
        QTest::newRow("canvas too small")
            << QSize(20, 20) << qint64(25) << qint64(20) << qint64(0) << qint64(0);
        QTest::newRow("no columns")
            << QSize(455, 464) << qint64(0) << qint64(20) << qint64(0) << qint64(22);
        QTest::newRow("negative rows")
            << QSize(455, 464) << qint64(25) << qint64(-3) << qint64(18) << qint64(0);
        // A canvas below 5 pixels, or no canvas at all, gives -1 for both boxes. A zero or
        // negative count of columns or rows zeroes only that axis's box.
        QTest::newRow("canvas smaller than 5")
            << QSize(3, 3) << qint64(25) << qint64(20) << qint64(-1) << qint64(-1);
        QTest::newRow("no canvas")
            << QSize(0, 0) << qint64(25) << qint64(20) << qint64(-1) << qint64(-1);
    }
    void degenerateSizesDrawNoCells()
    {
        QFETCH(QSize, canvas);
        QFETCH(qint64, columns);
        QFETCH(qint64, rows);
        QFETCH(qint64, xbox);
        QFETCH(qint64, ybox);
        start(columns, rows);
        // One word and one letter ensure that only the sizes can stop the cells being drawn.
        Globals::totalwords = 1;
        Globals::letter(1, 1) = u"A"_s;
        m_view.pgridx.fill(-7);
        m_surface.canvasSize = canvas;
        const QImage picture = render();
        QCOMPARE(m_view.xbox, xbox);
        QCOMPARE(m_view.ybox, ybox);
        QCOMPARE(m_view.pgridx(1, 1), -7);
        // A 0 x 0 canvas gives a null image; otherwise the image exists but holds no frame pixel.
        QCOMPARE(picture.isNull(), canvas.isEmpty());
        if (!picture.isNull())
            QCOMPARE(count(picture, picture.rect(), [](const QColor &c) { return c == kFrame; }),
                     0);
    }

    void failureKeepsThePartlyDrawnPicture()
    {
        bigCells();
        m_view.playpick = 201; // outside the placed-word arrays
        Globals::hints = 1;
        QImage picture;
        // paintGrid writes into picture. After the throw, the image still has the canvas size and
        // its background, so the caller keeps what was drawn before the failure.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Grid::paintGrid(picture, m_view, m_surface));
        QCOMPARE(picture.size(), QSize(455, 464));
        QCOMPARE(at(picture, 1, 1), kLightBackground);
    }

    void noPuzzleDrawsThePlaceholder()
    {
        // The zone is set but no words are placed. The placeholder still draws the background and
        // a frame at the grid origin (2, 12) with xbox 18, yet writes no cell origin.
        Globals::xzone = 25;
        Globals::yzone = 20;
        m_view.pgridx.fill(-7);
        m_surface.darkMode = true;
        const QImage picture = render();
        QCOMPARE(at(picture, 1, 1), kDarkBackground);
        QCOMPARE(at(picture, 2, 12), kFrame);
        QCOMPARE(m_view.xbox, 18);
        QCOMPARE(m_view.pgridx(1, 1), -7);
    }
};

QTEST_MAIN(TestGridRenderer)
#include "TestGridRenderer.moc"
