#include "app/PlayerWnd.h"

#include "printing/PrintOptions.h"
#include "puzzle/Globals.h"
#include "puzzle/ProgressSaving.h"
#include "puzzle/SavePrompt.h"
#include "solving/ClearAnswers.h"
#include "solving/Marking.h"
#include "solving/ReportWnd.h"
#include "solving/SolveClock.h"
#include "texts/App.h"
#include "texts/Dialogs.h"
#include "texts/MessageBoxes.h"

#include <QAction>
#include <QTimer>

using namespace Qt::StringLiterals;

void PlayerWnd::Toolbar21_Action(QAction *item)
{
    static const std::pair<QString, void (PlayerWnd::*)()> kCommands[] = {
        {u"NewXW"_s, &PlayerWnd::NewXW_Action},
        {u"OpenTool"_s, &PlayerWnd::OpenTool_Action},
        {u"SaveTool"_s, &PlayerWnd::SaveTool_Action},
        {u"MarkTool"_s, &PlayerWnd::MarkTool_Action},
        {u"TimerOnTool"_s, &PlayerWnd::TimerOnTool_Action},
        {u"TimerOffTool"_s, &PlayerWnd::TimerOffTool_Action},
        {u"ClearAllTool"_s, &PlayerWnd::ClearAllTool_Action},
        {u"ClearWordTool"_s, &PlayerWnd::ClearWordTool_Action},
        {u"PrintTool"_s, &PlayerWnd::PrintTool_Action},
        {u"RemoveGraphicTool"_s, &PlayerWnd::RemoveGraphicTool_Action},
    };
    if (!item)
        return;
    for (const auto &[name, command] : kCommands) {
        if (item->objectName() == name) {
            (this->*command)();
            return;
        }
    }
    // The spacer has no command.
}

bool PlayerWnd::AreYouSure(const QString &message, const QString &explanation)
{
    MessageSpec spec;
    spec.kind = MessageSpec::Kind::Message;
    spec.modality = MessageSpec::Modality::Window;
    spec.parent = this;
    spec.text = message;
    spec.informativeText = explanation;
    spec.buttons = {u"&Ok"_s, u"Cancel"_s};
    spec.cancelButton = 1;
    // Only "&Ok" goes on: Cancel, Escape or the close box leaves everything as it was.
    return Dialogs::current().ask(spec) != 0;
}

// The commands that need a puzzle say so, before any confirmation, when none is loaded.
bool PlayerWnd::puzzleLoadedForTool()
{
    if (Globals::totalwords > 0)
        return true;
    Globals::MessageOk(App::kFileTypeErrorMsg(), App::kFileTypeErrorMsg2(), QString());
    return false;
}

void PlayerWnd::NewXW_Action()
{
    const Puzzle::PromptAnswer answer = Puzzle::savePrompt(*this);
    if (!Puzzle::goesOn(answer))
        return;
    // Call point: the automatic puzzle window (AutoDictWnd), modal within this window; whether
    // it built a new puzzle.
    const bool built = false;
    Puzzle::keepUnsavedAnswers(answer, built);
}

void PlayerWnd::OpenTool_Action()
{
    const Puzzle::PromptAnswer answer = Puzzle::savePrompt(*this);
    if (Puzzle::goesOn(answer))
        Puzzle::keepUnsavedAnswers(answer, LoadFW());
}

void PlayerWnd::SaveTool_Action()
{
    if (!Globals::gsavecrossword && Globals::totalwords > 0) {
        Globals::SavePQL();
        return;
    }
    // Unlike File > Save, the toolbar's Save also says so while no puzzle is loaded.
    Globals::MessageOk(App::kSaveError(), App::kSaveError1(), QString());
}

void PlayerWnd::MarkTool_Action()
{
    if (!puzzleLoadedForTool() || AreYouSure(App::kMarkMsg(), App::kMarkMsg1()))
        return;
    // A new window marks the puzzle; an open one is only brought to the front.
    ReportWnd *report = ReportWnd::instance(this);
    report->show();
    report->raise();
    report->activateWindow();
}

void PlayerWnd::checkPplaywords()
{
    Solving::checkPplaywords(*this);
}

void PlayerWnd::FillPlaywords()
{
    Solving::fillPlaywords(*this);
}

void PlayerWnd::TimerOnTool_Action()
{
    if (!puzzleLoadedForTool() || AreYouSure(App::kMarkMsg2(), App::kMarkMsg3()))
        return;
    // A running tick timer keeps its beat.
    if (!Timer1()->isActive())
        Timer1()->start();
    Solving::timerOn(*this);
}

void PlayerWnd::TimerOffTool_Action()
{
    if (!puzzleLoadedForTool() || AreYouSure(App::kMarkMsg4(), QString()))
        return;
    const QString title = Solving::timerOff(*this);
    Timer1()->stop();
    setWindowTitle(title);
}

void PlayerWnd::ClearAllTool_Action()
{
    if (!puzzleLoadedForTool() || AreYouSure(App::kMarkMsg5(), App::kMarkMsg6()))
        return;
    Solving::clearAll(*this);
}

void PlayerWnd::ClearWordTool_Action()
{
    if (!puzzleLoadedForTool() || AreYouSure(App::kMarkMsg7(), QString()))
        return;
    Solving::clearWord(*this);
}

void PlayerWnd::PrintTool_Action()
{
    if (!puzzleLoadedForTool())
        return;
    if (Printing::askPrintOptions(this, App::kInstruct17(), u"Crossword Quorlin Player"_s))
        PrintGPage();
}

void PlayerWnd::RemoveGraphicTool_Action()
{
    if (Globals::Clipart.isNull())
        return;
    Globals::newbmp = 0;
    Globals::Clipart = QImage();
    drawgrid();
    refreshCanvas(true);
}
