#include "puzzle/QLPFileTypes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQLPFileTypes final : public QObject
{
    Q_OBJECT

private slots:
    // The installed MIME package must be what the kind test finds: point the MIME database
    // at a copy of it before anything asks the database.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(QDir(m_data.path()).mkpath(u"mime/packages"_s));
        QVERIFY(QFile::copy(QStringLiteral(QLP_PACKAGING "/quorlin-player.xml"),
                            m_data.filePath(u"mime/packages/quorlin-player.xml"_s)));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.path()) + ":/usr/local/share:/usr/share");
        QLPFileTypes::_Initialize();
    }

    void descriptors()
    {
        const QList<QLPFileTypes::FileType> &all = QLPFileTypes::pAllFileTypes();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].name, u"Crossword Quorlin File"_s);
        QCOMPARE(all[1].name, u"Dodadadur Iziziv File"_s);
        QCOMPARE(&QLPFileTypes::Crosswords(), &all[0]);
        QCOMPARE(&QLPFileTypes::CrosswordPlayerFile(), &all[1]);
        QCOMPARE(all[0].extensionList(),
                 QStringList({u".qlwtext"_s, u".ql5"_s, u".qlw"_s, u".ql6"_s}));
        QCOMPARE(all[1].extensionList(), QStringList({u".qlptext"_s, u".qlp"_s}));
        QCOMPARE(all[0].macCreator, u"QLCR"_s);
        QCOMPARE(all[1].macCreator, u"QLPR"_s);
        QVERIFY(all[0].macType.isEmpty() && all[1].macType.isEmpty());
        QCOMPARE(all[1].conformsTo, u"public.text"_s);
        QVERIFY(!all[0].imported && !all[1].imported);
        QVERIFY(all[0].identifier != all[1].identifier);
    }

    // Open offers both kinds at once, progress files first, then each kind alone; saving
    // offers only *.qlptext.
    void dialogFilters()
    {
        QCOMPARE(QLPFileTypes::openDialogFilters(),
                 QStringList({u"Dodadadur Iziziv File, Crossword Quorlin File "
                              u"(*.qlptext *.qlp *.qlwtext *.ql5 *.qlw *.ql6)"_s,
                              u"Dodadadur Iziziv File (*.qlptext *.qlp)"_s,
                              u"Crossword Quorlin File (*.qlwtext *.ql5 *.qlw *.ql6)"_s}));
        QCOMPARE(QLPFileTypes::saveDialogFilter(), u"Dodadadur Iziziv File (*.qlptext)"_s);
        QCOMPARE(QLPFileTypes::saveSuffix(), u"qlptext"_s);
    }

    void nameTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("playerWords");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<bool>("puzzle");
        const QString none;
        const QString progressKind = u"Dodadadur Iziziv File"_s;
        QTest::newRow(".qlptext") << u"a.qlptext"_s << none << true << true << false;
        QTest::newRow(".QLPTEXT") << u"/x/A.QLPTEXT"_s << none << true << true << false;
        QTest::newRow(".QlPtExT") << u"a.QlPtExT"_s << none << true << true << false;
        QTest::newRow(".qlp") << u"a.qlp"_s << none << false << false << true;
        QTest::newRow(".qlp by kind") << u"a.qlp"_s << progressKind << false << true << true;
        QTest::newRow("other name by kind") << u"a.txt"_s << progressKind << false << true << false;
        QTest::newRow("kind of a puzzle file")
            << u"a.txt"_s << u"Crossword Quorlin File"_s << false << false << false;
        QTest::newRow(".QLWTEXT") << u"a.QLWTEXT"_s << none << false << false << true;
        QTest::newRow(".ql6") << u"a.ql6"_s << none << false << false << true;
        QTest::newRow(".Ql5") << u"a.Ql5"_s << none << false << false << true;
        QTest::newRow(".qlw is not opened") << u"a.qlw"_s << none << false << false << false;
        QTest::newRow(".qlptext.bak") << u"a.qlptext.bak"_s << none << false << false << false;
        QTest::newRow("qlptext without dot") << u"aqlptext"_s << none << false << false << false;
        QTest::newRow("empty") << QString() << none << false << false << false;
    }
    void nameTests()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, playerWords);
        QFETCH(bool, progress);
        QFETCH(bool, puzzle);
        QCOMPARE(QLPFileTypes::readsPlayerWords(name), playerWords);
        QCOMPARE(QLPFileTypes::isLaunchProgressFile(name, kind), progress);
        QCOMPARE(QLPFileTypes::isLaunchPuzzleFile(name), puzzle);
        QCOMPARE(QLPFileTypes::isLaunchable(name, kind), progress || puzzle);
    }

    void kindText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::newRow("progress") << u"/tmp/game.qlptext"_s << u"Dodadadur Iziziv File"_s;
        QTest::newRow("progress, capitals") << u"/tmp/GAME.QLP"_s << u"Dodadadur Iziziv File"_s;
        QTest::newRow("puzzle") << u"/tmp/p.ql6"_s << u"Crossword Quorlin File"_s;
        QTest::newRow("puzzle .qlw") << u"/tmp/p.qlw"_s << u"Crossword Quorlin File"_s;
    }
    void kindText()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QCOMPARE(QLPFileTypes::kindText(path), kind);
    }

private:
    QTemporaryDir m_data;
};

QTEST_GUILESS_MAIN(TestQLPFileTypes)
#include "TestQLPFileTypes.moc"
