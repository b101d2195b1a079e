/*
 * Tests the window geometry helpers and the main window's start-up placement. The pure helpers get
 * table-driven checks: parsing and formatting the four-line geometry text, the fit test, the
 * start-up and maximum sizes, and the default origin. The last two tests build the real window
 * through WindowFixture on a 1920 × 1080 screen and read or write the geometry file in the test
 * config folder. init and cleanup both remove that file, so each test starts with no file unless
 * it writes one.
 */
#include "WindowFixture.h"
#include "app/WindowGeometry.h"
#include "support/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using WindowGeometry::Saved;

namespace {

QString geometryFile()
{
    // This path follows the config folder QStandardPaths reports, which is the test folder only
    // after WindowFixture::setUp has turned test mode on; that is why init sets up before it
    // removes the file.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(u"QLP7Win"_s);
}

void writeGeometryFile(const QByteArray &bytes)
{
    // The test config folder need not exist yet; without mkpath the open below fails.
    QDir().mkpath(QFileInfo(geometryFile()).absolutePath());
    QFile file(geometryFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestWindowGeometry final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::setUp(QRect(0, 0, 1920, 1080));
        QFile::remove(geometryFile());
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        QFile::remove(geometryFile());
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Saved>("saved");
        QTest::newRow("four lines")
            << QByteArray("1000\n700\n80\n50\n") << true << Saved{1000, 700, 80, 50};
        // Carriage returns are accepted, the last line needs no newline, and negative values
        // parse.
        QTest::newRow("CR LF, no last end")
            << QByteArray("1000\r\n700\r\n-5\r\n-1") << true << Saved{1000, 700, -5, -1};
        // Only the first four lines count; the rubbish after them does not fail the parse.
        QTest::newRow("lines after four")
            << QByteArray("1\n2\n3\n4\nrubbish\n") << true << Saved{1, 2, 3, 4};
        QTest::newRow("three lines") << QByteArray("1000\n700\n80\n") << false << Saved{};
        QTest::newRow("empty line") << QByteArray("1000\n\n80\n50\n") << false << Saved{};
        QTest::newRow("not a number") << QByteArray("1000\n7o0\n80\n50\n") << false << Saved{};
        QTest::newRow("fraction") << QByteArray("1000.5\n700\n80\n50\n") << false << Saved{};
        QTest::newRow("past int") << QByteArray("99999999999\n700\n80\n50\n") << false << Saved{};
        // The explicit length keeps the bytes after the zero byte; the const char * constructor
        // alone would stop at it.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << false << Saved{};
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(Saved, saved);
        const auto parsed = WindowGeometry::parse(text);
        QCOMPARE(parsed.has_value(), valid);
        // A failed parse holds no value, so the fields are compared only on valid rows.
        if (valid)
            QCOMPARE(*parsed, saved);
    }

    void formatWritesFourLinesWithSigns()
    {
        // The order is width, height, top, left: startupPlacement's file of 80 then 50 puts the
        // window at x 50, y 80.
        QCOMPARE(WindowGeometry::format({1728, 936, -3, -1600}),
                 QByteArray("1728\n936\n-3\n-1600\n"));
    }

    void fits_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("fits");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("inside") << QRect(50, 80, 1000, 700) << screen << true;
        // 920 + 1000 = 1920 reaches the width exactly and still fits; 921 gives 1921 and does not.
        QTest::newRow("right edge on width") << QRect(920, 80, 1000, 700) << screen << true;
        QTest::newRow("right edge one past") << QRect(921, 80, 1000, 700) << screen << false;
        QTest::newRow("bottom on height") << QRect(50, 380, 1000, 700) << screen << true;
        QTest::newRow("bottom one past") << QRect(50, 381, 1000, 700) << screen << false;
        QTest::newRow("left -1") << QRect(-1, 80, 1000, 700) << screen << false;
        // A top of -1 alone passes, while a left of -1 fails.
        QTest::newRow("top -1 alone") << QRect(50, -1, 1000, 700) << screen << true;
        QTest::newRow("second screen") << QRect(1920, 80, 1000, 700) << screen << false;
        // Where the area starts does not count: only its width and height.
        QTest::newRow("left of a task bar's area")
            << QRect(10, 0, 1000, 700) << QRect(40, 0, 1880, 1080) << true;
        // 890 + 1000 = 1890 passes the area's width of 1880, though the window lies inside the
        // 1920 screen.
        QTest::newRow("within the screen, past the area's width")
            << QRect(890, 0, 1000, 700) << QRect(40, 0, 1880, 1080) << false;
    }
    void fits()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, available);
        QFETCH(bool, fits);
        QCOMPARE(WindowGeometry::fits(window, available), fits);
    }

    void startupSizesTruncate_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maximumWidth");
        // The expected values equal 90% of the area's width and height and 95% of its width, cut
        // down: 1366 × 0.9 = 1229.4 gives 1229, 728 × 0.9 = 655.2 gives 655, 1366 × 0.95 = 1297.7
        // gives 1297.
        QTest::newRow("1920 x 1040") << QRect(0, 0, 1920, 1040) << QSize(1728, 936) << 1824;
        QTest::newRow("1366 x 728") << QRect(0, 0, 1366, 728) << QSize(1229, 655) << 1297;
    }
    void startupSizesTruncate()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(int, maximumWidth);
        QCOMPARE(WindowGeometry::startupSize(available), size);
        QCOMPARE(WindowGeometry::maximumWidth(available), maximumWidth);
    }

    void defaultOriginCentresAgainstTheTop()
    {
        // Centred across and placed at the area's top: (1920 − 1728) / 2 = 96 with y 0; in the
        // offset area, 100 + (1800 − 1000) / 2 = 500 with y 30.
        QCOMPARE(WindowGeometry::defaultOrigin(QSize(1728, 972), QRect(0, 0, 1920, 1080)),
                 QPoint(96, 0));
        QCOMPARE(WindowGeometry::defaultOrigin(QSize(1000, 600), QRect(100, 30, 1800, 1000)),
                 QPoint(500, 30));
    }

    // The real window: what start-up makes of the file, and what quitting writes.
    void startupPlacement_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<QPoint>("origin");
        // (96, 0) is the default origin of the 1728 × 972 start-up window on init's 1920 × 1080
        // screen.
        QTest::newRow("no file") << QByteArray() << QPoint(96, 0);
        QTest::newRow("kept") << QByteArray("1000\n700\n80\n50\n") << QPoint(50, 80);
        QTest::newRow("top -1 kept") << QByteArray("1000\n700\n-1\n50\n") << QPoint(50, -1);
        QTest::newRow("left -1") << QByteArray("1000\n700\n80\n-1\n") << QPoint(96, 0);
        QTest::newRow("past the right") << QByteArray("1000\n700\n80\n921\n") << QPoint(96, 0);
        QTest::newRow("damaged") << QByteArray("1000\nseven\n80\n50\n") << QPoint(96, 0);
        QTest::newRow("short") << QByteArray("1000\n") << QPoint(96, 0);
        // Kept by the file, but the start-up size would push it off the screen.
        QTest::newRow("kept, then too wide") << QByteArray("1000\n700\n80\n600\n") << QPoint(96, 0);
    }
    void startupPlacement()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, origin);
        // Any message box goes to this fake; none may appear, even for a damaged or short file.
        FakeDialogs dialogs;
        if (!file.isEmpty())
            writeGeometryFile(file);
        // get builds the window on first use, so start-up reads the file written just above.
        PlayerWnd &window = PlayerWnd::get();
        QCOMPARE(window.pos(), origin);
        // The start-up size always replaces the saved one.
        QCOMPARE(window.size(), QSize(1728, 972));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void quitWritesTheWindowAndStartUpReadsItBack()
    {
        FakeDialogs dialogs;
        {
            PlayerWnd &window = PlayerWnd::get();
            window.move(-20, 40);
            // Closing writes the geometry: the size 1728 × 972, then top 40 and left -20.
            QVERIFY(window.close());
        }
        QFile file(geometryFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1728\n972\n40\n-20\n"));
        file.close();

        // Left -20 fails the fit test: the next start places the window itself.
        PlayerWnd::release();
        QCOMPARE(PlayerWnd::get().pos(), QPoint(96, 0));
        PlayerWnd::get().move(30, 20);
        // SaveWin writes the current geometry without closing; left 30 and top 20 fit, so the next
        // start keeps them.
        Globals::SaveWin();
        PlayerWnd::release();
        QCOMPARE(PlayerWnd::get().pos(), QPoint(30, 20));
    }
};

QTEST_MAIN(TestWindowGeometry)
#include "TestWindowGeometry.moc"
