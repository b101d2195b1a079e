#include "app/PlayerWnd.h"

#include "app/ClueListBox.h"
#include "solving/AnswerEntry.h"
#include "texts/ErrorReport.h"

#include <exception>

using namespace Qt::StringLiterals;

bool PlayerWnd::AcrossLBox_KeyDown(const QString &key)
{
    try {
        resizer::rsModule = u"Keydown"_s;
        clueListKeyDown(AcrossLBox(), Solving::ClueList::Across, key);
    } catch (const std::exception &failure) {
        // Reported; the list then handles the key as it would on its own.
        Globals::HandleMyError(failure);
        return false;
    }
    return true;
}

bool PlayerWnd::DownLBox_KeyDown(const QString &key)
{
    // A failure here is not reported: it ends the handler and is swallowed.
    clueListKeyDown(DownLBox(), Solving::ClueList::Down, key);
    return true;
}

void PlayerWnd::clueListKeyDown(ClueListBox *list, Solving::ClueList which, const QString &key)
{
    const Solving::KeyAction action = Solving::typeKey(*this, which, key);
    // The arrows move within the list only, never on to the other one.
    if (const auto row = Solving::arrowTarget(action, list->selectedRow(), list->rowCount()))
        list->selectRowByCode(int(*row));
    invalidateCanvas(true);
}
