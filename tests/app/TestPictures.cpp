#include "texts/Pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void writeImage(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

} // namespace

class TestPictures final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        Pictures::setResourceFolder(m_folder.path());
        Pictures::forgetAll();
    }
    void cleanup()
    {
        Pictures::setResourceFolder(QString());
        Pictures::forgetAll();
        for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files))
            QFile::remove(QDir(m_folder.path()).filePath(name));
    }

    void missingFilesAreTriedAgainThenHeldForTheRun()
    {
        QCOMPARE(SaveIcon2(), nullptr);
        QCOMPARE(SaveIcon2(), nullptr);
        const QDir dir(m_folder.path());
        writeImage(dir.filePath(u"SaveIcon2.png"_s), QSize(48, 46), Qt::red);
        writeImage(dir.filePath(u"SaveIcon2@2x.png"_s), QSize(96, 92), Qt::blue);
        const Picture *picture = SaveIcon2();
        QVERIFY(picture);
        QCOMPARE(SaveIcon2(), picture);
        QCOMPARE(picture->size(), QSize(48, 46));
        QCOMPARE(picture->images().size(), 2);
        // Once held, the picture stays whatever becomes of its files.
        QFile::remove(dir.filePath(u"SaveIcon2.png"_s));
        QFile::remove(dir.filePath(u"SaveIcon2@2x.png"_s));
        QCOMPARE(SaveIcon2(), picture);
        QCOMPARE(picture->image(2.0).pixelColor(0, 0), QColor(Qt::blue));
    }

    void densitiesChosenByTheScreen()
    {
        const QDir dir(m_folder.path());
        writeImage(dir.filePath(u"QuorPHat60x601x.png"_s), QSize(60, 60), Qt::red);
        writeImage(dir.filePath(u"QuorPHat60x601x@2x.png"_s), QSize(120, 120), Qt::green);
        writeImage(dir.filePath(u"QuorPHat60x601x@3x.png"_s), QSize(180, 180), Qt::blue);
        const Picture *picture = QuorPHat60x601x();
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(60, 60));
        QCOMPARE(picture->image(1.0).devicePixelRatio(), 1.0);
        QCOMPARE(picture->image(1.5).devicePixelRatio(), 2.0);
        QCOMPARE(picture->image(2.0).size(), QSize(120, 120));
        QCOMPARE(picture->image(4.0).devicePixelRatio(), 3.0);
        QVERIFY(!picture->icon().isNull());
    }

    // The denser file is read when a screen first asks for it.
    void denserImagesAreReadOnFirstUse()
    {
        const QDir dir(m_folder.path());
        writeImage(dir.filePath(u"Hat1024.png"_s), QSize(64, 64), Qt::red);
        writeImage(dir.filePath(u"Hat1024@2x.png"_s), QSize(128, 128), Qt::blue);
        const Picture *picture = Hat1024();
        QVERIFY(picture);
        writeImage(dir.filePath(u"Hat1024@2x.png"_s), QSize(128, 128), Qt::green);
        QCOMPARE(picture->image(1.0).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(picture->image(2.0).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(picture->image(2.0).devicePixelRatio(), 2.0);
        // A denser file gone before its first use gives way to the normal one.
        Pictures::forgetAll();
        picture = Hat1024();
        QFile::remove(dir.filePath(u"Hat1024@2x.png"_s));
        QCOMPARE(picture->image(2.0).pixelColor(0, 0), QColor(Qt::red));
    }

    void aPartialSetStillGivesAPicture()
    {
        writeImage(QDir(m_folder.path()).filePath(u"Hat1024@2x.png"_s), QSize(64, 64), Qt::red);
        QVERIFY(Hat1024());
        QCOMPARE(Hat1024()->images().size(), 1);
        QCOMPARE(Hat1024()->size(), QSize(32, 32));
    }

    // The pictures that ship beside the program.
    void shippedPicturesAllLoad()
    {
        Pictures::setResourceFolder(QString());
        const QList<const Picture *(*)()> accessors = {
            SaveIcon2,       Hat1024,        quorlinlogo, QuorPHat60x601x, CartoonQuorlin,
            CartoonQuorlin2, LoadGraphicPic, NewFile_32,  OpenFile_32,     Save_32,
            Mark_32,         Clear_32,       ClearAll_32, TimerOn_32,      TimerOff_32,
            Print_32,        ImageRemove_32};
        for (const auto accessor : accessors)
            QVERIFY(accessor());
        QCOMPARE(Save_32()->size(), QSize(32, 32));
        QCOMPARE(Save_32()->images().size(), 2);
        QCOMPARE(QuorPHat60x601x()->images().size(), 3);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestPictures)
#include "TestPictures.moc"
