#include "WindowFixture.h"
#include "app/LaunchDocument.h"
#include "app/Startup.h"
#include "support/FakeDialogs.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using LaunchDocument::Acceptance;

class TestLaunchDocument final : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("acceptance");
        const int progress = int(Acceptance::ByProgress), puzzle = int(Acceptance::ByPuzzle),
                  refused = int(Acceptance::Refused);
        QTest::newRow("Week12.QLPTEXT") << u"Week12.QLPTEXT"_s << QString() << progress;
        QTest::newRow("week12.qlptext") << u"week12.qlptext"_s << QString() << progress;
        QTest::newRow("mixed case") << u"/home/a/Week12.QlPtExT"_s << QString() << progress;
        QTest::newRow("a.ql5") << u"a.ql5"_s << QString() << puzzle;
        QTest::newRow("A.QL6") << u"A.QL6"_s << QString() << puzzle;
        QTest::newRow("b.qlwtext") << u"b.qlwtext"_s << QString() << puzzle;
        QTest::newRow("c.qlp") << u"c.qlp"_s << QString() << puzzle;
        QTest::newRow("bare .qlp") << u".qlp"_s << QString() << puzzle;
        QTest::newRow("d.qlw") << u"d.qlw"_s << QString() << refused;
        QTest::newRow("notes.txt") << u"notes.txt"_s << u"Plain text document"_s << refused;
        QTest::newRow("notes.txt of our kind")
            << u"notes.txt"_s << u"dodadadur iziziv file"_s << progress;
        QTest::newRow("folder part ignored") << u"/x.qlptext/notes"_s << QString() << refused;
    }
    void classify()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, acceptance);
        int asked = 0;
        const auto kindText = [&] {
            ++asked;
            return kind;
        };
        QCOMPARE(int(LaunchDocument::classify(name, kindText)), acceptance);
        // A progress name is taken without asking for the kind.
        if (name.endsWith(u"qlptext"_s, Qt::CaseInsensitive))
            QCOMPARE(asked, 0);
    }

    // The open-document event: an accepted file is read and shown; any other shows "Invalid
    // File Error" and opens nothing.
    void openDocument_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("progress") << u"tiny.qlptext"_s << u"Week12.QlPtExT"_s << true;
        QTest::newRow("puzzle") << u"tiny.ql5"_s << u"a.ql5"_s << true;
        QTest::newRow("refused") << u"tiny.qlwtext"_s << u"d.qlw"_s << false;
    }
    void openDocument()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        FakeDialogs dialogs;
        WindowFixture::setUp();
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral(QLP_FIXTURES "/puzzle/") + fixtureName, path));
        Startup::kindText = [](const QString &) { return QString(); };
        PlayerWnd::get().CurrentClueEF()->setText(u"Purring pet"_s);
        const QString title = PlayerWnd::get().windowTitle();
        Startup::openDocument(path);
        if (accepted) {
            QVERIFY(dialogs.shown().isEmpty());
            QCOMPARE(PlayerWnd::get().windowTitle(), u"Crossword Quorlin Player V7 - "_s + name);
            QCOMPARE(PlayerWnd::get().CurrentClueEF()->text(), u"Small feline"_s);
        } else {
            QCOMPARE(dialogs.shown().size(), 1);
            QCOMPARE(dialogs.shown()[0].text, u"Invalid File Error"_s);
            QCOMPARE(dialogs.shown()[0].informativeText,
                     u"Only Crosword Quorlin V5 & V7 can be played!"_s);
            QCOMPARE(dialogs.shown()[0].buttons, QStringList{u"OK"_s});
            QCOMPARE(dialogs.shown()[0].parent, &PlayerWnd::get());
            QCOMPARE(PlayerWnd::get().CurrentClueEF()->text(), u"Purring pet"_s);
            QCOMPARE(PlayerWnd::get().windowTitle(), title);
        }
        Startup::kindText = nullptr;
        WindowFixture::tearDown();
    }
};

QTEST_MAIN(TestLaunchDocument)
#include "TestLaunchDocument.moc"
