/*
 * Shows the build's "Puzzle Error" boxes, each after setting the arrow cursor, with the reporting
 * step's code in the error text.
 */
#include "autobuild/PlacementReports.h"

#include "autobuild/BuildCursor.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

void AutoBuild::reportPuzzleError(qint64 code)
{
    arrowCursor();
    Globals::MessageOkCancel(App::kPuzzleError(), App::kPuzzleError2().arg(code), QString());
}

void AutoBuild::reportNoWordFits()
{
    arrowCursor();
    Globals::MessageOkCancel(App::kPuzzleError(), App::kPuzzleError1(), QString());
}
