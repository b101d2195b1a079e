#include "WindowFixture.h"
#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/CursorMark.h"
#include "grid/GridRenderer.h"
#include "support/FakeDialogs.h"
#include "texts/ErrorReport.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Blue pixels the cursor mark left in a cell of the grid picture.
int markPixels(const PlayerWnd &window, qint64 c, qint64 r)
{
    const QImage &picture = Globals::Buffpicture;
    const qreal ratio = picture.devicePixelRatio();
    int count = 0;
    for (qint64 y = window.pgridy(c, r); y < window.pgridy(c, r) + window.ybox; ++y) {
        for (qint64 x = window.pgridx(c, r); x < window.pgridx(c, r) + window.xbox; ++x) {
            const QColor colour = picture.pixelColor(QPoint(int(x * ratio), int(y * ratio)));
            if (colour.blue() > 200 && colour.red() < 90 && colour.green() < 90)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestClueSelection final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::setUp();
        m_dialogs = std::make_unique<FakeDialogs>();
        m_window = &PlayerWnd::get();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        WindowFixture::loadSmallPuzzle();
    }
    void cleanup()
    {
        WindowFixture::tearDown();
        m_dialogs.reset();
    }

    void showcluesFillsBothListsAndTakesTheFirstAcrossClue()
    {
        m_window->playdir = 1;
        m_window->letterlength = m_window->currentletter = 2;
        m_window->showclues();
        ClueListBox *across = m_window->AcrossLBox();
        ClueListBox *down = m_window->DownLBox();
        QCOMPARE(across->rowCount(), 2);
        QCOMPARE(across->cellText(0, 0), u"1"_s);
        QCOMPARE(across->cellText(0, 1), u"Purring pet"_s);
        QCOMPARE(across->cellText(1, 0), u"3"_s);
        QCOMPARE(down->rowCount(), 2);
        QCOMPARE(down->cellText(0, 1), u"Dairy animal"_s);
        QCOMPARE(down->cellText(1, 0), u"2"_s);

        QCOMPARE(across->selectedRow(), 0);
        QTRY_VERIFY(across->hasFocus());
        QCOMPARE(m_window->playpick, 1);
        QCOMPARE(m_window->playdir, 2);
        QCOMPARE(m_window->answerlength, 3);
        QCOMPARE(m_window->letterlength, 0);
        QCOMPARE(m_window->currentletter, 0);
        QCOMPARE(m_window->arow, 0);
        QCOMPARE(Globals::currentcluenum, 1);
        QCOMPARE(m_window->CurrentClueEF()->text(), u"Purring pet"_s);
        QCOMPARE(m_window->cursx, double(m_window->pgridx(1, 1)));
        QCOMPARE(m_window->cursy, double(m_window->pgridy(1, 1)));

        // Again with the same puzzle: the same rows, the first Across row again.
        across->selectRowByCode(1);
        m_window->showclues();
        QCOMPARE(across->rowCount(), 2);
        QCOMPARE(across->selectedRow(), 0);
        QCOMPARE(m_window->playpick, 1);
    }

    void selectingARowMakesItsWordCurrent_data()
    {
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("word");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("clue");
        QTest::newRow("across 3") << true << 1 << qint64(3) << qint64(3) << u"Third row"_s;
        QTest::newRow("down 1") << false << 0 << qint64(2) << qint64(1) << u"Dairy animal"_s;
        QTest::newRow("down 2") << false << 1 << qint64(4) << qint64(2) << u"Golf peg"_s;
    }
    void selectingARowMakesItsWordCurrent()
    {
        QFETCH(bool, across);
        QFETCH(int, row);
        QFETCH(qint64, word);
        QFETCH(qint64, number);
        QFETCH(QString, clue);
        m_window->showclues();
        m_window->letterlength = m_window->currentletter = 1;
        ClueListBox *list = across ? m_window->AcrossLBox() : m_window->DownLBox();
        list->selectRowByCode(row);
        QCOMPARE(m_window->playpick, word);
        QCOMPARE(m_window->playdir, across ? 2 : 1);
        QCOMPARE(m_window->answerlength, 3);
        QCOMPARE(m_window->letterlength, 0);
        QCOMPARE(m_window->currentletter, 0);
        QCOMPARE(Globals::currentcluenum, number);
        QCOMPARE(m_window->CurrentClueEF()->text(), clue);
        const qint64 c = Globals::listx(word), r = Globals::listy(word);
        QCOMPARE(m_window->cursx, double(m_window->pgridx(c, r)));
        QCOMPARE(m_window->cursy, double(m_window->pgridy(c, r)));
    }

    void reselectingRestartsTyping()
    {
        m_window->showclues();
        m_window->letterlength = m_window->currentletter = 2;
        m_window->AcrossLBox()->selectRowByCode(0);
        QCOMPARE(m_window->letterlength, 0);
        QCOMPARE(m_window->currentletter, 0);
    }

    // No selected row: no word is current, so typing has nowhere to go; the rest stays.
    void deselectingLeavesNoWord()
    {
        m_window->showclues();
        m_window->DownLBox()->selectRowByCode(1);
        m_window->letterlength = m_window->currentletter = 1;
        m_window->DownLBox()->selectRowByCode(-1);
        QCOMPARE(m_window->playpick, 0);
        QCOMPARE(m_window->answerlength, 0);
        QCOMPARE(m_window->playdir, 1);
        QCOMPARE(m_window->letterlength, 1);
        QCOMPARE(m_window->CurrentClueEF()->text(), QString());
        QCOMPARE(Globals::currentcluenum, 0);
    }

    // A row whose clue text is empty still names its word.
    void emptyClueTextStillSelectsTheWord()
    {
        Globals::clist(4) = QString();
        m_window->showclues();
        m_window->DownLBox()->selectRowByCode(1);
        QCOMPARE(m_window->playpick, 4);
        QCOMPARE(m_window->playdir, 1);
        QCOMPARE(m_window->answerlength, 3);
        QCOMPARE(m_window->DownLBox()->cellText(1, 0), u"2"_s);
    }

    void noAcrossClueSelectsNothing()
    {
        // Only the two Down words stay.
        Globals::list(1) = u"COW"_s;
        Globals::listd(1) = 1;
        Globals::clist(1) = u"Dairy animal"_s;
        Globals::list(2) = u"TEE"_s;
        Globals::listd(2) = 1;
        Globals::listx(2) = 3;
        Globals::listy(2) = 1;
        Globals::clist(2) = u"Golf peg"_s;
        Globals::totalwords = 2;
        m_window->showclues();
        QCOMPARE(m_window->AcrossLBox()->rowCount(), 0);
        QCOMPARE(m_window->DownLBox()->rowCount(), 2);
        QCOMPARE(m_window->DownLBox()->selectedRow(), -1);
        QCOMPARE(m_window->playpick, 0);
        QCOMPARE(m_window->answerlength, 0);
        QCOMPARE(m_window->CurrentClueEF()->text(), QString());
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    // The first cell's letter shows a second time, in pure blue, in the case in force.
    void cursorMarkOnTheFirstCell()
    {
        m_window->showclues();
        QCOMPARE(markPixels(*m_window, 1, 1), 0); // an empty cell: nothing visible
        Globals::pletter(1, 3) = u"w"_s;
        m_window->AcrossLBox()->selectRowByCode(1);
        QVERIFY(markPixels(*m_window, 1, 3) > 5);
        QCOMPARE(markPixels(*m_window, 2, 3), 0);
        // The next redraw replaces the picture, and the mark is gone.
        m_window->drawgrid();
        QCOMPARE(markPixels(*m_window, 1, 3), 0);
    }

    void cursorMarkPlacement_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("drop");
        QTest::newRow("1379 wide: narrow") << false << 24.0 << 2.0;
        QTest::newRow("1380 wide: wide") << true << 28.0 << 1.0;
    }
    void cursorMarkPlacement()
    {
        QFETCH(bool, wide);
        QFETCH(double, points);
        QFETCH(double, drop);
        const QImage picture = Grid::newGridPicture(QSize(200, 200), 1.0);
        const auto placement = CursorMark::place(picture, u"W"_s, 10, 20, 36, 40, wide);
        QCOMPARE(placement.font.pointSizeF(), points);
        const QFontMetricsF metrics(placement.font, &picture);
        QCOMPARE(placement.baseline.x(), 10 + (36 - metrics.horizontalAdvance(u"W"_s)) / 2);
        QCOMPARE(placement.baseline.y(), 20 + (1.1 * metrics.ascent() + 40) / 2 + drop);
    }

    // Failures: the Across list reports them, the Down list lets them pass unseen.
    void brokenWordIndex_data()
    {
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("reports");
        QTest::newRow("across") << true << 1;
        QTest::newRow("down") << false << 0;
    }
    void brokenWordIndex()
    {
        QFETCH(bool, across);
        QFETCH(int, reports);
        m_window->showclues();
        m_dialogs->clear();
        // A start cell outside the grid arrays.
        Globals::listx(across ? 3 : 4) = 30;
        ClueListBox *list = across ? m_window->AcrossLBox() : m_window->DownLBox();
        list->selectRowByCode(1);
        QCOMPARE(m_dialogs->shown().size(), reports);
        if (reports)
            QVERIFY(m_dialogs->shown()[0].text.contains(u"Out Of Bounds Exception"_s));
        // The steps before the failure keep their effect.
        QCOMPARE(m_window->playpick, across ? 3 : 4);
    }

    void initResetsTheDisplay()
    {
        m_window->showclues();
        Globals::pletter(2, 1) = u"A"_s;
        Globals::peeks = 3;
        Globals::gsavecrossword = false;
        m_window->Hintcnt1()->setText(u"3"_s);
        m_window->init();
        QCOMPARE(Globals::pletter(2, 1), QString());
        QCOMPARE(Globals::peeks, 0);
        QCOMPARE(m_window->Hintcnt1()->text(), u"0"_s);
        QVERIFY(Globals::gsavecrossword);
        QCOMPARE(m_window->CurrentClueEF()->text(), u"Load a puzzle or select NEW!"_s);
        // The loaded puzzle's lists are refilled and its first Across clue selected.
        QCOMPARE(m_window->AcrossLBox()->rowCount(), 2);
        QCOMPARE(m_window->playpick, 1);
        QCOMPARE(Globals::Buffpicture.deviceIndependentSize().toSize(),
                 m_window->Canvas1()->size());
        const int pixels = qRound(14.0 * double(m_window->height()) / 611.0);
        QCOMPARE(m_window->StaticText2()->font().pixelSize(), pixels);
        QCOMPARE(m_window->Hintcnt1()->font().pixelSize(), pixels);
    }

    void newfwClearsThePuzzle()
    {
        m_window->showclues();
        m_window->newfw();
        QCOMPARE(m_window->AcrossLBox()->rowCount(), 0);
        QCOMPARE(m_window->DownLBox()->rowCount(), 0);
        QCOMPARE(m_window->CurrentClueEF()->text(), QString());
        QCOMPARE(Globals::totalwords, 0);
        QCOMPARE(Globals::Buffpicture.deviceIndependentSize().toSize(),
                 m_window->Canvas1()->size());
    }

    void pictureBlockTakesTheInjectedRandom()
    {
        Globals::gposition = 6;
        Globals::xzone = 25;
        Globals::yzone = 20;
        m_window->randomSource = [] { return 0.99; }; // 1 + trunc(4.95): bottom-right
        m_window->SetGraphicLocation();
        QCOMPARE(m_window->playgrid(25, 20), 1);
        QCOMPARE(m_window->playgrid(1, 1), 0);
        QCOMPARE(Globals::newbmp, 1);
    }

private:
    std::unique_ptr<FakeDialogs> m_dialogs;
    PlayerWnd *m_window = nullptr;
};

QTEST_MAIN(TestClueSelection)
#include "TestClueSelection.moc"
