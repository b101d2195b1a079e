#include "app/PlayerWnd.h"

#include "app/Canvas.h"
#include "app/ClueListBox.h"
#include "app/CursorMark.h"
#include "grid/GridRenderer.h"
#include "puzzle/Globals.h"
#include "texts/ErrorReport.h"
#include "texts/Failures.h"

#include <QLabel>

void PlayerWnd::AcrossLBox_Change()
{
    try {
        selectionChanged(m_AcrossLBox, true);
    } catch (const RuntimeException &failure) {
        Globals::HandleMyError(failure);
    }
}

void PlayerWnd::DownLBox_Change()
{
    // A failure here is not reported: it ends the handler and is swallowed.
    selectionChanged(m_DownLBox, false);
}

// Makes the selected row's word the current one and marks its first cell. Without a selected
// row (or without a puzzle) no word is current and typing has nowhere to go.
void PlayerWnd::selectionChanged(ClueListBox *list, bool across)
{
    const qint64 r = list->selectedRow() + 1;
    const qint64 w = across ? Globals::acl(r) : Globals::dcl(r);
    const QString clue = Globals::clist(w);
    m_CurrentClueEF->setText(clue);
    Globals::currentcluenum = list->cellText(int(r - 1), 0).toLongLong();

    const bool loaded = Globals::totalwords > 0;
    const bool isWord = r >= 1 && loaded;
    playpick = isWord ? w : 0;
    if (!isWord)
        answerlength = 0;
    drawgrid();
    // A row naming a word is taken even when its clue text is empty.
    if (!isWord && clue.isEmpty())
        return;

    playdir = across ? 2 : 1;
    letterlength = 0;
    currentletter = 0;
    if (loaded) {
        answerlength = Globals::list(w).size();
        const qint64 c = Globals::listx(w);
        const qint64 k = Globals::listy(w);
        cursx = double(pgridx(c, k));
        cursy = double(pgridy(c, k));
        const QString letter = Globals::pletter(c, k);
        CursorMark::draw(Globals::Buffpicture,
                         plettercase == 1 ? letter.toUpper() : letter.toLower(), cursx, cursy, xbox,
                         ybox, width() >= Grid::kWideWindow);
    }
    if (across)
        refreshCanvas(true);
    else
        invalidateCanvas(true);
}
