#include "autobuild/AutoDictWnd.h"

#include "autobuild/BuildCursor.h"
#include "puzzle/Globals.h"
#include "texts/App.h"
#include "texts/MessageBoxes.h"

void AutoDictWnd::CreateBtn_Action()
{
    if (!Globals::myDictionary) {
        // No dictionary loaded (its database was missing): say so rather than build nothing.
        AutoBuild::arrowCursor();
        Globals::MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
        return;
    }
}
