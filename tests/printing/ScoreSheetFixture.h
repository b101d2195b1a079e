#pragma once

#include "printing/ScoreReport.h"

#include <QString>

// A player's score of 7 words right out of 10 with one peek; with entries > 0 the report also
// lists that many review clues.
inline Printing::ScoreSheet sevenOfTen(int entries = 0)
{
    using namespace Qt::StringLiterals;
    Printing::ScoreSheet sheet;
    sheet.correct = 7;
    sheet.totalwords = 10;
    sheet.percent = 70;
    sheet.adjust = 66;
    sheet.peeks = 1;
    sheet.gtime = u"3:05"_s;
    sheet.playername = u"Jane Smith"_s;
    sheet.reporttype = entries > 0 ? 2 : 1;
    for (int k = 1; k <= entries; ++k)
        sheet.reviewclues << u"Clue%1 of the review (4)"_s.arg(k);
    return sheet;
}
