#include "WindowFixture.h"
#include "app/About.h"
#include "texts/Pictures.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

class TestAbout final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_main;
    QList<QUrl> m_opened;

    About *open()
    {
        About *about = About::instance(m_main.get());
        about->show();
        return about;
    }

private slots:
    void init()
    {
        m_opened.clear();
        About::openUrl = [this](const QUrl &url) { m_opened.append(url); };
        m_main = std::make_unique<QWidget>();
        m_main->resize(900, 700);
        m_main->show();
    }
    void cleanup()
    {
        QPointer<About> about = About::instance(m_main.get());
        about->close();
        QTRY_VERIFY(about.isNull());
        m_main.reset();
    }

    void design()
    {
        About *about = open();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->windowTitle(), u"Crossword Quorlin Player"_s);
        QCOMPARE(about->size(), QSize(320, 387));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!about->isModal());
        QCOMPARE(about->TabPanel1()->tabText(0), u"About"_s);
        QCOMPARE(about->TabPanel1()->tabText(1), u"Credits"_s);
        QCOMPARE(about->TabPanel1()->currentIndex(), 0);
        QCOMPARE(about->VarnButton()->text(), u"Visit Varn Software"_s);
        QCOMPARE(about->EmailButton()->text(), u"Email Bug Report"_s);
        QVERIFY(!about->VarnButton()->isDefault() && !about->EmailButton()->isDefault());
        QCOMPARE(about->EmailButton()->nextInFocusChain(), about->VarnButton());
        QVERIFY(about->StaticText10()->text().startsWith(
            u"Crossword Quorlin Player is used to play crosswords created by Crossword Quorlin "
            "Creator.\r\n"_s));
        // Controls stand where the design puts them in the window, whatever the tab style.
        const auto inWindow = [about](QWidget *control) {
            return QRect(control->mapTo(about, QPoint(0, 0)), control->size());
        };
        QCOMPARE(inWindow(about->Canvas1()), QRect(32, 42, 66, 63));
        QCOMPARE(inWindow(about->StaticText7()), QRect(32, 239, 250, 20));
        QCOMPARE(inWindow(about->EmailButton()), QRect(56, 319, 208, 24));
        QCOMPARE(inWindow(about->Canvas3()), QRect(83, 47, 155, 190));
    }

    void versionAndBugReport()
    {
        About *about = open();
        QCOMPARE(about->StaticText7()->text(), u"V7.3.3"_s);
        QCOMPARE(about->version, u"7.3.3"_s);
        const QString mail = about->bugReportAddress();
        QVERIFY(mail.startsWith(u"mailto:"_s));
        QVERIFY(mail.endsWith(u"?subject=Bug Report V7.3.3&body=State:- Problem; OS Type; "
                              "Machine Specs; Printer"_s));
        about->EmailButton()->click();
        about->EmailButton()->click();
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0], m_opened[1]);
        QCOMPARE(m_opened[0].scheme(), u"mailto"_s);
        QCOMPARE(
            m_opened[0].query(QUrl::FullyDecoded),
            u"subject=Bug Report V7.3.3&body=State:- Problem; OS Type; Machine Specs; Printer"_s);
        about->VarnButton()->click();
        QCOMPARE(m_opened[2], QUrl(About::homePage()));
        QVERIFY(m_opened[2].path().isEmpty() || m_opened[2].path() == u"/"_s);
        QVERIFY(about->isVisible());
    }

    void logoFillsItsWholeCanvas()
    {
        // A tall two-colour logo, left half red and right half blue.
        QTemporaryDir folder;
        QImage logo(10, 40, QImage::Format_RGB32);
        logo.fill(Qt::red);
        for (int y = 0; y < 40; ++y) {
            for (int x = 5; x < 10; ++x)
                logo.setPixelColor(x, y, Qt::blue);
        }
        QVERIFY(logo.save(folder.filePath(u"quorlinlogo.png"_s)));
        Pictures::setResourceFolder(folder.path());
        Pictures::forgetAll();
        About *about = open();
        about->TabPanel1()->setCurrentIndex(1);
        const QImage shot = about->Canvas3()->grab().toImage();
        const qreal ratio = about->Canvas3()->devicePixelRatioF();
        QCOMPARE(shot.pixelColor(QPoint(3, 3) * ratio), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(QPoint(40, 186) * ratio), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(QPoint(115, 3) * ratio), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(QPoint(151, 186) * ratio), QColor(Qt::blue));
        Pictures::setResourceFolder(QString());
        Pictures::forgetAll();
    }

    void helpMenuOpensTheOneWindow()
    {
        WindowFixture::setUp();
        PlayerWnd &window = PlayerWnd::get();
        window.AppleAbout()->trigger();
        QPointer<About> about = About::instance(&window);
        QVERIFY(about->isVisible());
        QCOMPARE(about->parentWidget(), &window);
        window.AppleAbout()->trigger();
        QCOMPARE(About::instance(&window), about.data());
        about->close();
        QTRY_VERIFY(about.isNull());
        WindowFixture::tearDown();
    }

    void oneWindowThatOpensAfreshAfterClosing()
    {
        QPointer<About> about = open();
        about->TabPanel1()->setCurrentIndex(1);
        QCOMPARE(open(), about.data()); // brought to the front, on the tab the user left
        QCOMPARE(about->TabPanel1()->currentIndex(), 1);
        about->close();
        QTRY_VERIFY(about.isNull());
        QCOMPARE(open()->TabPanel1()->currentIndex(), 0);
    }
};

QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
