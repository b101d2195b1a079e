#include "autobuild/AutoDictWnd.h"

#include "autobuild/PuzzleCreation.h"
#include "puzzle/PlayerView.h"

void AutoDictWnd::CreateBtn_Action()
{
    // The whole build runs here, without handing the event loop any input, so nothing can
    // change the model while the puzzle is built.
    AutoBuild::createCrossword(*this, PlayerView::get(), random ? random : Grid::systemRandom());
}
