/*
 * Checks the page setup string. A layout written by pageSetupString reads back through
 * readPageSetup with an equivalent size, the same orientation and the same margins in points, and
 * it writes back to the identical string. A string that is empty, foreign, incomplete or out of
 * range makes readPageSetup return false and leaves the layout passed in as it was.
 */
#include "puzzle/PageSetupSettings.h"

#include <QPageSize>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Puzzle;

class TestPageSetupSettings final : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    QMarginsF(36, 36, 36, 36));
        QTest::newRow("Letter landscape") << QPageLayout(
            QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10.5, 20, 30, 40.25));
        // A named custom size in points checks that sizes outside the standard list also survive
        // the string.
        QTest::newRow("custom size") << QPageLayout(
            QPageSize(QSizeF(300, 500), QPageSize::Point, u"Card"_s, QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF());
    }
    void roundTrip()
    {
        QFETCH(QPageLayout, layout);
        const QString settings = pageSetupString(layout);
        QPageLayout read;
        QVERIFY(readPageSetup(settings, read));
        QVERIFY(read.pageSize().isEquivalentTo(layout.pageSize()));
        QCOMPARE(read.orientation(), layout.orientation());
        // Margins are compared in points, the same unit for every row whatever unit the layout
        // holds.
        QCOMPARE(read.margins(QPageLayout::Point), layout.margins(QPageLayout::Point));
        // Writing the read layout must give the same string again, so a second round trip changes
        // nothing.
        QCOMPARE(pageSetupString(read), settings);
    }

    void damagedStringsChangeNothing_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::newRow("empty: no page setup yet") << QString();
        QTest::newRow("not ours") << u"PrinterSetup v1 abcdef"_s;
        // Each row breaks the string in one way: a missing part, an orientation outside its set,
        // or a number that is negative, enormous or NaN.
        QTest::newRow("no margins") << u"size=595x842&orientation=portrait"_s;
        QTest::newRow("bad orientation") << u"size=595x842&orientation=up&margins=0,0,0,0"_s;
        QTest::newRow("negative size") << u"size=-5x842&orientation=portrait&margins=0,0,0,0"_s;
        QTest::newRow("huge margins") << u"size=595x842&orientation=portrait&margins=1e300,0,0,0"_s;
        QTest::newRow("not a number") << u"size=nanxnan&orientation=portrait&margins=0,0,0,0"_s;
    }
    void damagedStringsChangeNothing()
    {
        QFETCH(QString, settings);
        // This layout is unlike any default, so a partial write by readPageSetup would show in the
        // equivalence check.
        const QPageLayout before(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                 QMarginsF(1, 2, 3, 4));
        QPageLayout layout = before;
        QVERIFY(!readPageSetup(settings, layout));
        QVERIFY(layout.isEquivalentTo(before));
    }
};

QTEST_APPLESS_MAIN(TestPageSetupSettings)
#include "TestPageSetupSettings.moc"
