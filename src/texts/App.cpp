/*
 * Defines the application object. Each catalogue accessor is generated from TextCatalogue.def and
 * resolved through lookup. Start-up waits for the event loop, where Event_Open and the
 * command-line files run. Every event path calls its hook inside try blocks that pass failures to
 * Event_UnhandledException, which swallows them.
 */
#include "texts/App.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

// Each catalogue entry becomes an accessor whose key is "App." plus its name: kCancel looks up
// "App.kCancel".
#define QLP_TEXT(name, text)                                                                       \
    QString App::name(const QString &lang)                                                         \
    {                                                                                              \
        return lookup("App." #name, text, lang);                                                   \
    }
#include "texts/TextCatalogue.def"
#undef QLP_TEXT

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(u"Quorlin"_s);
    setApplicationName(u"Crossword Quorlin Player"_s);
    setApplicationVersion(ShortVersion());

    // Files named on the command line arrive like files the system hands over later.
    QStringList documents = arguments();
    // The first argument is the program itself, not a document.
    if (!documents.isEmpty())
        documents.removeFirst();
    // A zero timer runs this once exec() has started, after the hooks are filled in. The posted
    // files are queued, so they are handled after Event_Open.
    QTimer::singleShot(0, this, [this, documents] {
        Event_Open();
        for (const QString &file : documents)
            postEvent(this, new QFileOpenEvent(file));
    });
}

App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

QString App::lookup(const char *key, const char *defaultText, const QString &lang)
{
    Q_UNUSED(lang)
    return QCoreApplication::translate("App", defaultText, key);
}

QString App::ShortVersion()
{
    return u"%1.%2.%3"_s.arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

QString App::PackageInfo()
{
    return u"Crossword Quorlin Player V"_s + ShortVersion();
}

QString App::LongVersion()
{
    return u"Crossword Quorlin Player "_s + ShortVersion() + u" for Linux"_s;
}

void App::Event_Open()
{
    try {
        setQuitOnLastWindowClosed(true);
        if (onOpen)
            onOpen();
    } catch (const std::exception &failure) {
        Event_UnhandledException(&failure);
    } catch (...) {
        Event_UnhandledException(nullptr);
    }
}

void App::Event_OpenDocument(const QString &file)
{
    if (file.isEmpty() || !onOpenDocument)
        return;
    try {
        onOpenDocument(file);
    } catch (const std::exception &failure) {
        Event_UnhandledException(&failure);
    } catch (...) {
        Event_UnhandledException(nullptr);
    }
}

bool App::Event_UnhandledException(const std::exception *failure)
{
    if (onUnhandledException) {
        try {
            onUnhandledException(failure);
        } catch (...) {
        }
    }
    // Reports every failure as handled.
    return true;
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent *>(event)->file());
        // A file-open event is consumed here even when no hook handles it.
        return true;
    }
    return QApplication::event(event);
}

bool App::notify(QObject *receiver, QEvent *event)
{
    // A backstop only: handlers run inside guarded(), because Qt's own frames cannot carry an
    // exception through.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        Event_UnhandledException(&failure);
    } catch (...) {
        Event_UnhandledException(nullptr);
    }
    // An event whose handling failed counts as not handled.
    return false;
}
