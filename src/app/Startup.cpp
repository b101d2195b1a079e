#include "app/Startup.h"

#include "app/LaunchDocument.h"
#include "app/PlayerMenuBar.h"
#include "app/PlayerWnd.h"
#include "app/SaveprogressWnd.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressSaving.h"
#include "puzzle/PuzzleLoading.h"
#include "texts/App.h"
#include "texts/Guarded.h"
#include "texts/MessageBoxes.h"

#include <csignal>

void Startup::install(App &app)
{
    // Under a file-size limit (ulimit -f) a write past it would end the program by SIGXFSZ and
    // lose the typed answers; ignored, the write fails instead and the save or print says so.
    std::signal(SIGXFSZ, SIG_IGN);
    Globals::initialise();
    PlayerMenuBar::instance();
    PlayerView::accessor = []() -> PlayerView & { return PlayerWnd::get(); };
    App::mainWindowAccessor = []() -> QWidget * { return &PlayerWnd::get(); };
    App::onOpen = [] { PlayerWnd::get().show(); };
    App::onOpenDocument = [](const QString &path) { openDocument(path); };
    Puzzle::showSaveNotice = showSaveNotice;
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [] { guarded([] { PlayerWnd::release(); }); });
    // The main window exists, and has run its open event, before the event loop starts.
    PlayerWnd::get();
}

void Startup::openDocument(const QString &path)
{
    const auto kind = [&path] { return fileKind(path); };
    if (LaunchDocument::classify(path, kind) == LaunchDocument::Acceptance::Refused) {
        Globals::MessageOk(App::kInvalidFileError(QString()), App::kInvalidFileError2(QString()),
                           QString());
        return;
    }
    // The file is read first; the display is reset only when it loads.
    Globals::OpenFW(path);
}

QString Startup::fileKind(const QString &path)
{
    return kindText ? kindText(path) : LaunchDocument::kindTextOf(path);
}

void Startup::showSaveNotice()
{
    SaveprogressWnd &notice = SaveprogressWnd::get();
    notice.show();
    notice.raise();
}
