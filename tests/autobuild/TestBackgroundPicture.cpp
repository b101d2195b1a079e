#include "WindowUnderTest.h"

#include "autobuild/BackgroundPicture.h"
#include "autobuild/PictureArea.h"
#include "support/LargePhoto.h"
#include "support/RoadJob.h"
#include "texts/Pictures.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QImage filled(QColor colour, QSize size = QSize(40, 20))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Drops files on the area as a file manager would.
void dropFiles(QWidget *area, const QStringList &files, bool withImage = false)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    if (withImage)
        data.setImageData(filled(Qt::green));
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
}

// A loaded shaped puzzle: shape codes and "~" fillers outside the shape.
void loadShape()
{
    Globals::applyshape = 1;
    Globals::grid(3, 4) = 2;
    Globals::letter(1, 1) = u"~"_s;
    Globals::letter(3, 4) = u"A"_s;
    Globals::gposition = 3;
}

} // namespace

class TestBackgroundPicture final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowUnderTest> m_fixture;
    QString m_red;   // a PNG file
    QString m_blue;  // a BMP file under a JPEG name: read by its content
    QString m_notes; // text

    AutoDictWnd &open()
    {
        Globals::dictbuild = true; // no database load
        return m_fixture->open();
    }
    FakeDialogs &dialogs() { return m_fixture->dialogs; }

private slots:
    void init()
    {
        m_fixture = std::make_unique<WindowUnderTest>();
        m_red = m_fixture->resource(u"red.png"_s);
        m_blue = m_fixture->resource(u"blue.jpg"_s);
        m_notes = m_fixture->resource(u"notes.png"_s);
        QVERIFY(filled(Qt::red).save(m_red, "PNG"));
        QVERIFY(filled(Qt::blue).save(m_blue, "BMP"));
        QFile notes(m_notes);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture at all");
    }
    void cleanup() { m_fixture.reset(); }

    void dropAsksHowToFit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("Proportional") << u"Proportional"_s << true << false;
        QTest::newRow("Stretch") << u"Stretch"_s << true << true;
        QTest::newRow("Cancel keeps the earlier picture") << u"Cancel"_s << false << false;
    }
    void dropAsksHowToFit()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(bool, stretch);
        loadShape();
        const QImage earlier = filled(Qt::yellow);
        Globals::Clipart = earlier;
        Globals::newbmp = 1;
        AutoDictWnd &window = open();
        dialogs().answer(answer);
        // Only the first of the dropped files counts.
        dropFiles(window.Canvas1(), {m_red, m_notes});
        QCOMPARE(dialogs().shown().size(), 1);
        QCOMPARE(dialogs().shown()[0].buttons,
                 QStringList({u"Proportional"_s, u"Cancel"_s, u"Stretch"_s}));
        QCOMPARE(Globals::Clipart.pixelColor(0, 0), taken ? QColor(Qt::red) : QColor(Qt::yellow));
        QCOMPARE(Globals::newbmp, 1);
        QCOMPARE(Globals::stretch, stretch);
        // A drop keeps shape mode and the picture block.
        QCOMPARE(Globals::applyshape, 1);
        QCOMPARE(Globals::gposition, 3);
        QCOMPARE(window.loadpic, 0);
    }

    void dropOfWhatIsNoPictureChangesNothing()
    {
        AutoDictWnd &window = open();
        dropFiles(window.Canvas1(), {m_notes});
        dropFiles(window.Canvas1(), {}, true); // a picture without a file: taken and ignored
        QVERIFY(dialogs().shown().isEmpty());
        QVERIFY(Globals::Clipart.isNull());
        QCOMPARE(Globals::newbmp, 0);

        // By content, whatever the name says: a BMP under a JPEG name is a picture.
        dialogs().answer(u"Proportional"_s);
        dropFiles(window.Canvas1(), {m_blue});
        QCOMPARE(Globals::Clipart.pixelColor(0, 0), QColor(Qt::blue));
    }

    void graphicTakesAChosenPictureAndLeavesShapeMode_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<qint64>("newbmp");
        QTest::addColumn<qint64>("applyshape");
        QTest::newRow("Proportional") << u"Proportional"_s << true << qint64(1) << qint64(0);
        QTest::newRow("Stretch") << u"Stretch"_s << true << qint64(1) << qint64(0);
        // Cancel takes away the picture set before too, and claims none.
        QTest::newRow("Cancel") << u"Cancel"_s << false << qint64(0) << qint64(1);
    }
    void graphicTakesAChosenPictureAndLeavesShapeMode()
    {
        QFETCH(QString, answer);
        QFETCH(bool, picture);
        QFETCH(qint64, newbmp);
        QFETCH(qint64, applyshape);
        loadShape();
        Globals::Clipart = filled(Qt::yellow);
        Globals::newbmp = 1;
        Globals::gsavecrossword = false;
        AutoDictWnd &window = open();
        dialogs().answerFile(m_red);
        dialogs().answer(answer);
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(dialogs().fileDialogs().size(), 1);
        QCOMPARE(dialogs().fileDialogs()[0].title, u"Add Graphic"_s);
        QCOMPARE(Globals::currentgdir, m_red);
        QCOMPARE(!Globals::Clipart.isNull(), picture);
        QCOMPARE(Globals::newbmp, newbmp);
        QCOMPARE(Globals::applyshape, applyshape);
        QCOMPARE(Globals::grid(3, 4), applyshape == 1 ? 2 : 0);
        QCOMPARE(Globals::letter(1, 1), applyshape == 1 ? u"~"_s : QString());
        QCOMPARE(Globals::letter(3, 4), u"A"_s);
        QCOMPARE(Globals::gposition, applyshape == 1 ? 3 : 0);
        QCOMPARE(window.loadpic, 1);
        QVERIFY(!Globals::gsavecrossword); // nothing was saved
    }

    void graphicRefusesAFileThatIsNoPicture()
    {
        Globals::Clipart = filled(Qt::yellow);
        Globals::newbmp = 1;
        AutoDictWnd &window = open();
        dialogs().answerFile(m_notes);
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(dialogs().shown().size(), 1); // says so; no fit question
        QCOMPARE(dialogs().shown()[0].text, u"Add Graphic"_s);
        QCOMPARE(Globals::Clipart.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(Globals::newbmp, 1);
    }

    // A photo too large to decode at full size comes in scaled down to 4,096 pixels on its
    // longer side, by the Graphic button and by a drop alike.
    void largePhotoIsReadScaledDown_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("Graphic") << false;
        QTest::newRow("drop") << true;
    }
    void largePhotoIsReadScaledDown()
    {
        QFETCH(bool, dropped);
        const QString photo = m_fixture->resource(u"photo.jpg"_s);
        QFile file(photo);
        QVERIFY(!largePhotoJpeg().isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(largePhotoJpeg()) > 0);
        file.close();
        AutoDictWnd &window = open();
        dialogs().answer(u"Proportional"_s);
        if (dropped) {
            dropFiles(window.Canvas1(), {photo});
        } else {
            dialogs().answerFile(photo);
            QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        }
        QCOMPARE(dialogs().shown().size(), 1); // the fit question, nothing else
        QCOMPARE(dialogs().shown()[0].text, App::kBackgroundStretchMsg());
        QCOMPARE(Globals::Clipart.size(), QSize(4096, 4096));
        QVERIFY(isPhotoRed(Globals::Clipart.pixelColor(2000, 3000)));
        QCOMPARE(Globals::newbmp, 1);
    }

    // A picture too large to decode at full size in a format that cannot decode it scaled
    // (BMP) is refused as too large, with its size, not as unreadable; nothing changes. Qt
    // decodes every BMP at 4 bytes a pixel, 8-bit ones too, so past its allocation limit of
    // 128 MB from 5,793 x 5,793 pixels on. The files are BMP headers that claim the size: the
    // size alone decides. The name goes into the text as it is, "%2" and all.
    void largePictureThatCannotBeScaledIsTooLarge_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("explanation");
        const QString poster = u"poster.bmp"_s;
        QTest::newRow("5,792: within the limit")
            << 5792 << poster << u"\"poster.bmp\" cannot be read as a picture."_s;
        for (const int side : {5793, 8000, 11000, 12000}) {
            QTest::addRow("%d", side)
                << side << poster
                << u"\"poster.bmp\" is too large to use as a picture: %1 x %1 pixels."_s.arg(side);
        }
        QTest::newRow("%2 in the name")
            << 12000 << u"scan%2.bmp"_s
            << u"\"scan%2.bmp\" is too large to use as a picture: 12000 x 12000 pixels."_s;
    }
    void largePictureThatCannotBeScaledIsTooLarge()
    {
        QFETCH(int, side);
        QFETCH(QString, name);
        QFETCH(QString, explanation);
        QCOMPARE(QImageReader::allocationLimit(), 128);
        // The header (with the colour table) of an 8-bit BMP of that size, and no pixels.
        const QByteArray header = runLengthBitmap(side, side).left(14 + 40 + 256 * 4);
        const QString bitmap = m_fixture->resource(name);
        QFile file(bitmap);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(header) == header.size());
        file.close();
        Globals::Clipart = filled(Qt::yellow);
        Globals::newbmp = 1;
        AutoDictWnd &window = open();
        dialogs().answerFile(bitmap);
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(dialogs().shown().size(), 1); // no fit question
        QCOMPARE(dialogs().shown()[0].text, u"Add Graphic"_s);
        QCOMPARE(dialogs().shown()[0].informativeText, explanation);
        QCOMPARE(Globals::Clipart.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(Globals::newbmp, 1);
    }

    // The same picture, small and whole, reads: the headers above are those of real pictures.
    void smallRunLengthBitmapReads()
    {
        const QImage small = QImage::fromData(runLengthBitmap(600, 400), "BMP");
        QCOMPARE(small.size(), QSize(600, 400));
        QVERIFY(small.pixelColor(599, 0).red() > 250); // the top row, stored last
    }

    // A FIFO chosen with Graphic is refused before it is opened: opening it would wait for a
    // writer for good. Graphic says why. A dropped one changes nothing, as any file that is no
    // picture (the area takes only picture types). Each runs in a process of its own with a
    // deadline.
    void fifoIsRefused_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Graphic")
            << u"graphic"_s
            << QStringList{u"Add Graphic\t\"x.png\" is not a regular file; it was not opened."_s,
                           u"picture\tnone"_s};
        QTest::newRow("drop") << u"picture-drop"_s << QStringList{u"picture\tnone"_s};
    }
    void fifoIsRefused()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, shown);
        const QString fifo = m_fixture->resource(u"x.png"_s);
        QVERIFY(makeFifo(fifo));
        const RoadJobRun run = runRoadJob({road, fifo});
        QVERIFY2(run.ended, "the road waited on the FIFO");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, shown);
    }

    // Graphic, dialog cancelled; Graphic again removes the picture; a third press asks again.
    void graphicToggles()
    {
        AutoDictWnd &window = open();
        dialogs().answerFile(QString());
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(window.loadpic, 1);
        dialogs().answer(u"Stretch"_s);
        dropFiles(window.Canvas1(), {m_red});
        QCOMPARE(Globals::newbmp, 1);

        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(dialogs().fileDialogs().size(), 1);
        QVERIFY(Globals::Clipart.isNull());
        QCOMPARE(Globals::newbmp, 0);
        QCOMPARE(window.loadpic, 0);

        dialogs().answerFile(QString());
        QTest::mouseClick(window.LoadGraphicBtn(), Qt::LeftButton);
        QCOMPARE(dialogs().fileDialogs().size(), 2);
    }

    void removeGraphic()
    {
        AutoDictWnd &window = open();
        window.loadpic = 1;
        QTest::mouseClick(window.RemoveBtn(), Qt::LeftButton); // no picture: nothing at all
        QCOMPARE(window.loadpic, 1);

        Globals::Clipart = filled(Qt::red);
        Globals::newbmp = 1;
        Globals::stretch = true;
        QTest::mouseClick(window.RemoveBtn(), Qt::LeftButton);
        QVERIFY(Globals::Clipart.isNull());
        QCOMPARE(Globals::newbmp, 0);
        QCOMPARE(window.loadpic, 0);
        QVERIFY(Globals::stretch);
    }

    void dropAreaShowsThePictureWhole()
    {
        Globals::Clipart = filled(Qt::red, QSize(400, 10)); // squeezed into the square
        AutoDictWnd &window = open();
        const QImage shown = window.Canvas1()->grab().toImage();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(130, 130), QColor(Qt::red));
    }

    // The placeholder's dashed border keeps out of the box of the "Drag 'n Drop" text that the
    // area writes over it, at the screen's pixel ratio (the high-density run takes the @2x file).
    void dropAreaTextStandsClearOfTheBorder()
    {
        Pictures::setResourceFolder(QString()); // the pictures that ship with the program
        AutoDictWnd &window = open();
        QWidget *area = window.Canvas1();
        const QImage shown = area->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QCOMPARE(shown.size(), (QSizeF(area->size()) * ratio).toSize());

        // Where the text goes: x 10, its baseline 5 above the area's foot.
        const QRect text = QFontMetrics(area->font())
                               .boundingRect(u"Drag 'n Drop"_s)
                               .translated(10, area->height() - 5);
        const QRect textPixels =
            QRectF(QPointF(text.topLeft()) * ratio, QSizeF(text.size()) * ratio).toAlignedRect();
        QVERIFY(shown.rect().contains(textPixels));

        // The border's colour in LoadGraphicPic.svg; the text and the frame around the area
        // are neutral greys, the fill is lighter.
        const auto isBorder = [](QColor pixel) {
            return std::abs(pixel.red() - 0x7b) <= 12 && std::abs(pixel.green() - 0x87) <= 12 &&
                   std::abs(pixel.blue() - 0x98) <= 12 && pixel.blue() - pixel.red() >= 18;
        };
        int border = 0;
        QStringList inText;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!isBorder(shown.pixelColor(x, y)))
                    continue;
                ++border;
                if (textPixels.contains(x, y))
                    inText << u"(%1, %2)"_s.arg(x).arg(y);
            }
        }
        QVERIFY2(border > 100, "the border was not found: has its colour changed?");
        QVERIFY2(inText.isEmpty(),
                 qPrintable(u"border pixels inside the text's box: "_s + inText.join(u' ')));
    }

    void illustrationFollowsTheLightOrDarkPalette()
    {
        AutoDictWnd &window = open();
        QVERIFY(!window.Canvas2()->darkMode());
        QPalette dark = window.Canvas2()->palette();
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        window.Canvas2()->setPalette(dark);
        QVERIFY(window.Canvas2()->darkMode());
    }
};

QTEST_MAIN(TestBackgroundPicture)
#include "TestBackgroundPicture.moc"
