#include "app/PlayerWnd.h"

#include "autobuild/AutoDictWnd.h"
#include "puzzle/Globals.h"
#include "solving/LetterCase.h"
#include "solving/PasswordWnd.h"
#include "solving/Peeks.h"
#include "texts/App.h"
#include "texts/Guarded.h"
#include "texts/MessageBoxes.h"

#include <QLabel>
#include <QTimer>

bool PlayerWnd::_OptionsShowFirstLetter_Action()
{
    peekCommand(Solving::PeekKind::FirstLetter);
    return true;
}

bool PlayerWnd::_OptionsShowVowels_Action()
{
    peekCommand(Solving::PeekKind::Vowels);
    return true;
}

void PlayerWnd::peekCommand(Solving::PeekKind kind)
{
    if (!Solving::peek(*this, kind))
        return;
    startReveal();
    showPeekCount();
}

// No menu item carries this handler's name: it is reached from code only.
bool PlayerWnd::_OptionsShowAnswers_Action()
{
    if (Globals::totalwords <= 0) {
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert24(), QString());
        return true;
    }
    const bool opening = !PasswordWnd::isOpen();
    PasswordWnd *dialog = PasswordWnd::instance(this);
    if (opening) {
        connect(dialog, &PasswordWnd::solutionRevealConfirmed, this,
                [this] { guarded([this] { solutionRevealConfirmed(); }); });
    }
    dialog->show();
    return true;
}

void PlayerWnd::solutionRevealConfirmed()
{
    Solving::revealSolution(*this);
    showPeekCount();
    startReveal();
}

// The four-second reveal; a reveal started while one shows starts the four seconds afresh.
void PlayerWnd::startReveal()
{
    Timer2()->setSingleShot(true);
    Timer2()->start();
}

void PlayerWnd::showPeekCount()
{
    Hintcnt1()->setText(QString::number(Globals::peeks));
}

void PlayerWnd::Timer2_Action()
{
    Solving::endReveal(*this);
    Timer2()->stop();
    update();
}

void PlayerWnd::ShowAnswersBtn_Action()
{
    showsolution = 1;
    drawgrid();
    startReveal();
}

void PlayerWnd::PushButton2_Action()
{
    // The same window as the toolbar's New, shown as a plain window, without the save prompt.
    AutoDictWnd::instance(this)->showModeless();
}

void PlayerWnd::PushButton3_Action()
{
    drawgrid();
    refreshCanvas(true);
}

bool PlayerWnd::_LettercaseUppercase_Action()
{
    Solving::setLetterCase(*this, 1);
    return true;
}

bool PlayerWnd::_LettercaseLowercase_Action()
{
    Solving::setLetterCase(*this, 0);
    return true;
}
