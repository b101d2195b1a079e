/*
 * Opens puzzle and progress files and handles the save and quit commands. A file picked in the
 * dialog whose name ends in .QLPTEXT is read as a progress file, and any other as a puzzle. Both
 * roads reach openByCommand, which stages the file and reports a refusal. Only a loaded file is
 * committed and resets peeks, menu items and the clue lists. A drag is offered only for a known
 * extension or kind. The dropped URLs are copied and opened on a zero-delay timer through dropped,
 * which classifies the path and hands anything not refused to Globals::OpenFW.
 */
#include "app/PlayerWnd.h"

#include "app/Canvas.h"
#include "app/LaunchDocument.h"
#include "app/Startup.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressSaving.h"
#include "puzzle/PuzzleLoading.h"
#include "puzzle/QLPFileTypes.h"
#include "puzzle/SavePrompt.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/Guarded.h"
#include "texts/MessageBoxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The file a drop carries: its first item, when that is a file.
QString droppedFile(const QMimeData &item)
{
    // Only the first URL counts: a drop of several files opens at most the first, and a non-local
    // first URL gives an empty path even when later items are files.
    const QList<QUrl> urls = item.urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return QString();
    return urls.constFirst().toLocalFile();
}

// The window and the grid frame are offered drops of the two file types only; the handlers'
// own test then decides.
bool offersOurFile(const QMimeData &item)
{
    const QString path = droppedFile(item);
    if (path.isEmpty())
        return false;
    // Any extension of any known type, compared without case, accepts the drag at once.
    for (const QLPFileTypes::FileType &type : QLPFileTypes::pAllFileTypes()) {
        for (const QString &extension : type.extensionList()) {
            if (path.endsWith(extension, Qt::CaseInsensitive))
                return true;
        }
    }
    // A name with no known extension is still offered when the kind reported for the path matches
    // the player file type's name, compared without case.
    return Startup::fileKind(path).compare(QLPFileTypes::CrosswordPlayerFile().name,
                                           Qt::CaseInsensitive) == 0;
}

} // namespace

bool PlayerWnd::LoadFW()
{
    FileDialogSpec spec;
    spec.parent = this;
    spec.prompt = App::kDialogOpen(QString());
    spec.title = App::kTitleOpen(QString());
    spec.directory = Puzzle::dialogFolder();
    spec.nameFilters = QLPFileTypes::openDialogFilters();
    const QString file = Dialogs::current().openFileName(spec);
    // An empty name, with no file chosen, loads nothing and returns false.
    if (file.isEmpty())
        return false;
    // The last eight characters are compared upper-cased, so a name ending in .QlpText goes the
    // progress road and every other name the puzzle road.
    if (QFileInfo(file).fileName().right(8).toUpper() == u".QLPTEXT"_s)
        return LoadFW1(file);
    return openByCommand(file, false);
}

bool PlayerWnd::LoadFW1(const QString &file)
{
    return openByCommand(file, true);
}

bool PlayerWnd::openByCommand(const QString &path, bool progressFile)
{
    const Puzzle::ReadResult read = Puzzle::stagePuzzleFile(path, progressFile);
    Puzzle::showVersionNote(read);
    // Nothing below runs for a refused file, so the current puzzle, timers and menu items stay as
    // they were.
    if (read.status != Puzzle::ReadStatus::Loaded) {
        Puzzle::reportRefusedFile(
            progressFile ? Puzzle::LoadRoad::OpenProgress : Puzzle::LoadRoad::OpenPuzzle, read);
        return false;
    }
    // The new puzzle starts without peeks, so no reveal of the last one may run on into it.
    m_Timer2->stop();
    // The reveal state and hints are cleared before the commit. The peek count shown is read after
    // it, from whatever the commit left.
    showsolution = 0;
    Globals::hints = 0;
    Puzzle::commitPuzzleFile(read, path, *this);
    m_Hintcnt1->setText(QString::number(Globals::peeks));
    // When the commit leaves newbmp at 1, the picture block is laid out again for the new puzzle.
    if (Globals::newbmp == 1)
        SetGraphicLocation();
    FileSave()->setEnabled(true);
    FileSaveAs()->setEnabled(true);
    FilePrint()->setEnabled(true);
    // While gsavecrossword is set, Event_EnableMenuItems disables Save and _FileSave_Action shows
    // the save error instead of saving.
    Globals::gsavecrossword = true;
    playpick = 0;
    showclues();
    return true;
}

bool PlayerWnd::_FileOpen_Action()
{
    // The open runs only when the prompt's answer lets it go on. keepUnsavedAnswers then gets both
    // that answer and whether a file was loaded.
    const Puzzle::PromptAnswer answer = Puzzle::savePrompt(*this);
    if (Puzzle::goesOn(answer))
        Puzzle::keepUnsavedAnswers(answer, LoadFW());
    return true;
}

bool PlayerWnd::_FileSave_Action()
{
    if (Globals::gsavecrossword)
        Globals::MessageOk(App::kSaveError(QString()), App::kSaveError1(QString()), QString());
    else
        Globals::SavePQL();
    return true;
}

bool PlayerWnd::_FileSaveAs_Action()
{
    if (Globals::totalwords <= 0)
        Globals::MessageOk(App::kSaveError(QString()), App::kSaveError1(QString()), QString());
    else
        Globals::SaveAsPQL();
    return true;
}

bool PlayerWnd::Event_CancelClose()
{
    if (!Puzzle::goesOn(Puzzle::savePrompt(*this)))
        return true;
    // Returning true makes closeEvent ignore the close. Otherwise the quit is asked for first and
    // the geometry is saved afterwards, because quitting only ends the event loop once control
    // returns to it.
    if (requestQuit)
        requestQuit();
    else
        QCoreApplication::quit();
    Globals::SaveWin();
    return false;
}

bool PlayerWnd::_FileQuit_Action()
{
    // The result is dropped, so a cancelled prompt simply leaves the window open.
    Event_CancelClose();
    return true;
}

void PlayerWnd::Event_DropObject(const QMimeData &item)
{
    dropped(item, true);
}

void PlayerWnd::Canvas2_DropObject(const QMimeData &item)
{
    dropped(item, false);
}

void PlayerWnd::dropped(const QMimeData &item, bool onWindow)
{
    const QString path = droppedFile(item);
    const auto refuse = [&] {
        Globals::MessageOk(App::kFileTypeErrorMsg(QString()), App::kFileTypeErrorMsg1(QString()),
                           QString());
    };
    // A drop whose first item is not a local file gets the file-type error box.
    if (path.isEmpty()) {
        refuse();
        return;
    }
    const auto kind = [&path] { return Startup::fileKind(path); };
    // Any result other than Refused opens the file.
    if (LaunchDocument::classify(path, kind) != LaunchDocument::Acceptance::Refused) {
        Globals::OpenFW(path);
    } else if (onWindow) {
        refuse();
    } else {
        MessageSpec spec;
        spec.kind = MessageSpec::Kind::Plain;
        spec.text = u"File type not recognised"_s;
        Dialogs::current().ask(spec);
    }
}

void PlayerWnd::dragEnterEvent(QDragEnterEvent *event)
{
    guarded([&] {
        // A drag left unaccepted brings no drop event, so files that offersOurFile turns down
        // never reach dropEvent.
        if (offersOurFile(*event->mimeData()))
            event->acceptProposedAction();
    });
}

void PlayerWnd::dropEvent(QDropEvent *event)
{
    guarded([&] {
        event->acceptProposedAction();
        // Opened once the drop is over: the boxes a load may show must not hold the drag.
        auto item = std::make_shared<QMimeData>();
        item->setUrls(event->mimeData()->urls());
        QTimer::singleShot(0, this, [this, item] { guarded([&] { Event_DropObject(*item); }); });
    });
}

void PlayerWnd::acceptFileDrops(Canvas *canvas)
{
    canvas->setAcceptDrops(true);
    canvas->onDragEnter = [](const QMimeData &item) { return offersOurFile(item); };
    // Same filter and same delay as the window, but it ends in Canvas2_DropObject and its plain
    // refusal box.
    canvas->onDrop = [this](const QMimeData &dropped) {
        auto item = std::make_shared<QMimeData>();
        item->setUrls(dropped.urls());
        QTimer::singleShot(0, this, [this, item] { guarded([&] { Canvas2_DropObject(*item); }); });
    };
}
