/*
 * Checks paintPlaceholder, which fills the canvas with a light or dark background and frames a 25
 * by 20 layout of cells sized from xzone and yzone. It stores those cell sizes in the view's xbox
 * and ybox, and lays the logo over the middle at 80 % while totalwords is 0. init gives every slot
 * a 455 by 464 canvas, a solid green logo and a fresh view; cleanup reinitialises Globals. Each
 * slot adjusts that setup, draws into a null image and probes pixels.
 */
#include "grid/GridRenderer.h"

#include "grid/GridProbes.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"
#include "texts/ErrorReport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace GridProbes;

namespace {

// These are the expected backgrounds for light and dark mode and the frame-line colour, all
// compared exactly.
const QColor kLightBackground(209, 234, 255);
const QColor kDarkBackground(80, 115, 170);
const QColor kFrame(90, 90, 90);

bool isFrame(const QColor &c)
{
    return c == kFrame;
}

} // namespace

class TestPlaceholderGrid final : public QObject
{
    Q_OBJECT

private:
    FakePlayerView m_view;
    Grid::Surface m_surface;
    QImage m_logo;

    // Starts from a null image, so the size of the result comes from paintPlaceholder alone; the
    // degenerate cases rely on this to leave it null.
    QImage draw()
    {
        QImage picture;
        Grid::paintPlaceholder(picture, m_view, m_surface);
        return picture;
    }

private slots:
    void init()
    {
        Globals::initialise();
        Globals::xzone = 25;
        Globals::yzone = 20;
        m_view = FakePlayerView();
        // A solid colour makes the blended logo predictable: 80 % of (0, 200, 0) plus 20 % of the
        // background.
        m_logo = QImage(40, 40, QImage::Format_RGB32);
        m_logo.fill(QColor(0, 200, 0));
        m_surface = Grid::Surface{QSize(455, 464), 1.0, 1000, false, m_logo};
    }
    void cleanup() { Globals::initialise(); }

    void designSize_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void designSize()
    {
        QFETCH(bool, dark);
        m_surface.darkMode = dark;
        // pgridx and rsModule are preset to sentinel values that the placeholder must leave
        // unchanged.
        m_view.pgridx.fill(-7);
        resizer::rsModule = u"caller"_s;
        const QImage picture = draw();
        const QColor background = dark ? kDarkBackground : kLightBackground;

        QCOMPARE(picture.size(), QSize(455, 464));
        // With xbox 18 and ybox 22 the layout spans 450 by 440 pixels. It is centred at (455 -
        // 450) / 2 = 2 and (464 - 440) / 2 = 12.
        QCOMPARE(m_view.xbox, 18);
        QCOMPARE(m_view.ybox, 22);
        QCOMPARE(m_view.pgridx(1, 1), -7);
        QCOMPARE(resizer::rsModule, u"caller"_s);
        QCOMPARE(at(picture, 1, 1), background);
        // 25 x 20 frames of 19 x 23 from (2, 12): lines every 18 and 22 pixels.
        QCOMPARE(at(picture, 2, 20), kFrame);
        QCOMPARE(at(picture, 20, 20), kFrame);
        QCOMPARE(at(picture, 2 + 25 * 18, 20), kFrame);
        // Each frame is one pixel wider than the cell step, so the right border sits on x = 452
        // and x = 453 is background.
        QCOMPARE(at(picture, 2 + 25 * 18 + 1, 20), background);
        QCOMPARE(at(picture, 10, 12), kFrame);
        QCOMPARE(at(picture, 10, 12 + 20 * 22), kFrame);
        QCOMPARE(at(picture, 10, 12 + 20 * 22 + 1), background);
        QCOMPARE(at(picture, 10, 11), background);
        // The logo at 80 % in (W/3, H/4, W/3, H/2), probed between frame lines.
        const QColor logo = at(picture, 230, 240);
        QVERIFY(near(logo, QColor(0.8 * 0 + 0.2 * background.red(),
                                  0.8 * 200 + 0.2 * background.green(), 0.2 * background.blue())));
        // The logo rectangle runs from x = 455 / 3 ≈ 151.7 and y = 464 / 4 = 116 to x ≈ 303.3 and
        // y = 348. So 150 and 114 fall just outside it, 153 and 117 inside, 347 inside and 349
        // outside.
        QCOMPARE(at(picture, 150, 240), background);
        QVERIFY(at(picture, 153, 240) != background);
        QCOMPARE(at(picture, 227, 114), background);
        QVERIFY(at(picture, 227, 117) != background);
        QVERIFY(at(picture, 227, 347) != background);
        QCOMPARE(at(picture, 227, 349), background);
    }

    void noLogoWhileAPuzzleIsLoaded()
    {
        Globals::totalwords = 3;
        QImage picture = draw();
        QCOMPARE(at(picture, 230, 240), kLightBackground);
        // With a puzzle loaded the frames are still drawn; only the logo is left out.
        QCOMPARE(count(picture, picture.rect(), isFrame) > 0, true);

        m_surface.logo = QImage(); // no logo to draw: the grid alone
        Globals::totalwords = 0;
        picture = draw();
        QCOMPARE(at(picture, 230, 240), kLightBackground);
    }

    void otherCountsStayCentredAsTwentyFiveByTwenty()
    {
        // Cells sized for 10 x 8 but laid out as 25 x 20: only what fits is framed.
        Globals::xzone = 10;
        Globals::yzone = 8;
        m_surface.logo = QImage();
        const QImage picture = draw();
        QCOMPARE(m_view.xbox, 45);
        QCOMPARE(m_view.ybox, 57);
        const qint64 left = (455 - 25 * 45) / 2; // -335
        const qint64 top = (464 - 20 * 57) / 2;  // -338
        // Column c lies at left + (c - 1) * 45 for c * 45 <= 455, so columns 1 to 10.
        QCOMPARE(at(picture, left + 9 * 45, 100), kFrame);
        QCOMPARE(at(picture, left + 10 * 45, 100), kFrame); // right edge of column 10
        QCOMPARE(at(picture, left + 10 * 45 + 1, 100), kLightBackground);
        // Row 8's bottom edge falls at -338 + 456 = 118.
        QCOMPARE(at(picture, 10, top + 8 * 57), kFrame); // bottom edge of row 8
        QCOMPARE(at(picture, 10, top + 8 * 57 + 1), kLightBackground);
    }

    void degenerateSizesDrawNoFrames_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<qint64>("rows");
        // Each row leaves no whole pixel per cell, or no cells at all, or no canvas width.
        QTest::newRow("no columns") << QSize(455, 464) << qint64(0) << qint64(20);
        QTest::newRow("more rows than pixels") << QSize(455, 464) << qint64(25) << qint64(1000);
        QTest::newRow("negative rows") << QSize(455, 464) << qint64(25) << qint64(-5);
        QTest::newRow("tiny canvas") << QSize(12, 9) << qint64(25) << qint64(20);
        QTest::newRow("no canvas") << QSize(0, 464) << qint64(25) << qint64(20);
    }
    void degenerateSizesDrawNoFrames()
    {
        QFETCH(QSize, canvas);
        QFETCH(qint64, columns);
        QFETCH(qint64, rows);
        Globals::xzone = columns;
        Globals::yzone = rows;
        m_surface.canvasSize = canvas;
        m_surface.logo = QImage();
        const QImage picture = draw(); // ends, divides by nothing
        // Only an empty canvas gives a null picture; the other cases return an image with no frame
        // pixel.
        QCOMPARE(picture.isNull(), canvas.isEmpty());
        if (!picture.isNull())
            QCOMPARE(count(picture, picture.rect(), isFrame), 0);
    }

    void highDensityLogoIsSharp()
    {
        // At ratio 2 the image has twice the pixels each way, 910 by 928. The left frame line at
        // logical x = 2 covers device pixels 4 and 5.
        m_surface.devicePixelRatio = 2.0;
        const QImage picture = draw();
        QCOMPARE(picture.size(), QSize(910, 928));
        QCOMPARE(at(picture, 4, 40), kFrame);
        QCOMPARE(at(picture, 5, 40), kFrame);
        QCOMPARE(at(picture, 6, 40), kLightBackground);
        // The logo is probed at the doubled coordinates of the point used in designSize.
        QVERIFY(at(picture, 2 * 230, 2 * 240) != kLightBackground);
    }
};

QTEST_MAIN(TestPlaceholderGrid)
#include "TestPlaceholderGrid.moc"
