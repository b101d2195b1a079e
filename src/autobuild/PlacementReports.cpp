#include "autobuild/PlacementReports.h"

#include "autobuild/BuildCursor.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

using namespace Qt::StringLiterals;

void AutoBuild::reportPuzzleError(qint64 code)
{
    arrowCursor();
    Globals::MessageOkCancel(u"Puzzle Error"_s,
                             u"There has been a problem trying to place the words in the puzzle. "
                             "Try clicking the REGENERATE button.(%1)"_s.arg(code),
                             QString());
}

void AutoBuild::reportNoWordFits()
{
    arrowCursor();
    Globals::MessageOkCancel(App::kPuzzleError(), App::kPuzzleError1(), QString());
}
