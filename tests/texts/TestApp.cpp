/*
 * Tests App through its hooks. main installs the hooks before it constructs the single App, so the
 * start-up open and the launch file are recorded in g_seen. The slots then check what was recorded
 * and send further events to that same instance.
 */
#include "texts/App.h"
#include "texts/Failures.h"
#include "texts/Guarded.h"

#include <QFileOpenEvent>
#include <QTest>

using namespace Qt::StringLiterals;

// Records what the hooks were handed, from the moment the application object exists, so the
// start-up events are seen too.
struct Seen
{
    int opened = 0;
    QStringList documents;
    // The message text of each failure the unhandled-exception hook received, or "?" when it
    // received no std::exception.
    QStringList swallowed;
};
static Seen g_seen;

class TestApp final : public QObject
{
    Q_OBJECT

private slots:
    void versionData()
    {
        QCOMPARE(App::ShortVersion(), u"7.3.3"_s);
        QCOMPARE(App::PackageInfo(), u"Crossword Quorlin Player V7.3.3"_s);
        QCOMPARE(QCoreApplication::applicationVersion(), u"7.3.3"_s);
    }

    void startupOpensOnceThenHandsOverLaunchFiles()
    {
        // QTRY_COMPARE runs the event loop until the list matches or times out, so a hand-over
        // that waits for the loop is still seen.
        QTRY_COMPARE(g_seen.documents, QStringList{u"Week12.QLPTEXT"_s});
        QCOMPARE(g_seen.opened, 1);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    void openDocumentEvent()
    {
        g_seen.documents.clear();
        QFileOpenEvent withFile(u"/tmp/a.ql5"_s);
        QCoreApplication::sendEvent(App::instance(), &withFile);
        App::instance()->Event_OpenDocument(QString()); // no file: nothing happens
        QCOMPARE(g_seen.documents, QStringList{u"/tmp/a.ql5"_s});
    }

    void failuresThatEscapeAreSwallowed()
    {
        g_seen.swallowed.clear();
        bool after = false;
        guarded([] { throw OutOfBoundsException(u"cell 26"_s); });
        guarded([] { throw 42; });
        // The two-argument guarded returns its first argument when the call throws.
        const int value = guarded(7, []() -> int { throw NilObjectException(); });
        after = true;
        QVERIFY(after);
        QCOMPARE(value, 7);
        // The test expects the failure's message for OutOfBoundsException, "?" for the int, and an
        // empty message for NilObjectException.
        QCOMPARE(g_seen.swallowed, QStringList({u"cell 26"_s, u"?"_s, QString()}));
        QVERIFY(App::Event_UnhandledException(nullptr));

        // A hook that is handed a failure from an open-document handler swallows it as well.
        App::onOpenDocument = [](const QString &) { throw EndException(u"end"_s); };
        App::instance()->Event_OpenDocument(u"x.qlp"_s);
        QCOMPARE(g_seen.swallowed.last(), u"end"_s);
    }
};

int main(int argc, char *argv[])
{
    App::onOpen = [] { ++g_seen.opened; };
    App::onOpenDocument = [](const QString &file) { g_seen.documents.append(file); };
    App::onUnhandledException = [](const std::exception *failure) {
        g_seen.swallowed.append(failure ? Texts::messageText(*failure) : u"?"_s);
    };
    // The launch file becomes the application's only argument. QTest gets the untouched argc and
    // argv. The buffers stay alive for the whole run, as Qt requires of the application's argc and
    // argv.
    QByteArray launchFile("Week12.QLPTEXT");
    char *appArgv[] = {argv[0], launchFile.data(), nullptr};
    int appArgc = 2;
    App app(appArgc, appArgv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestApp.moc"
