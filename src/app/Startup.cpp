#include "app/Startup.h"

#include "app/LaunchDocument.h"
#include "app/PlayerMenuBar.h"
#include "app/PlayerWnd.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

void Startup::install(App &app)
{
    Globals::initialise();
    PlayerMenuBar::instance();
    PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
    App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
    App::onOpen = [] { PlayerWnd::get().show(); };
    App::onOpenDocument = [](const QString &path) { openDocument(path); };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { PlayerWnd::release(); });
    // The main window exists, and has run its open event, before the event loop starts.
    PlayerWnd::get();
}

void Startup::openDocument(const QString &path)
{
    const auto kind = [&path] {
        return kindText ? kindText(path) : LaunchDocument::kindTextOf(path);
    };
    if (LaunchDocument::classify(path, kind) == LaunchDocument::Acceptance::Refused) {
        Globals::MessageOk(App::kInvalidFileError(QString()), App::kInvalidFileError2(QString()),
                           QString());
        return;
    }
    PlayerWnd::get().init();
    if (readDocument)
        readDocument(path);
}
