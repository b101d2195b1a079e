#pragma once

#include "LongPuzzle.h"
#include "ScoreSheetFixture.h"
#include "printing/CrosswordReport.h"
#include "printing/ScoreReport.h"
#include "puzzle/Globals.h"
#include "support/FakePlayerView.h"

#include <QString>

#include <functional>

// Printouts of several sheets through the print dialog (answered by the caller's fake dialogs):
// "crossword", a puzzle of 195 two-line clues with its frame; "score", a score report with 60
// review entries. dressUp, when given, changes the model once the printout is set up.
inline void printLongPrintout(const QString &printout, const std::function<void()> &dressUp = {})
{
    using namespace Qt::StringLiterals;
    Globals::initialise();
    if (printout == u"crossword"_s) {
        FakePlayerView view;
        view.plettercase = 1;
        Globals::printclues = true;
        Globals::printborder = true;
        Globals::wordlisttype = 1;
        Globals::Puzzletitle = u"Harbour Words"_s;
        LongPuzzle::make(100, 95, LongPuzzle::kWrappingPadding);
        if (dressUp)
            dressUp();
        Printing::printCrossword(view);
    } else {
        if (dressUp)
            dressUp();
        Printing::printScoreReport(sevenOfTen(60), nullptr);
    }
}
