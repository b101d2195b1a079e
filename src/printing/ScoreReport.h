#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Printing {

class Graphics;

// One marking's result as the score report prints it, the puzzle's values as they were when it
// was marked, so the printout depends neither on the window nor on the puzzle loaded now.
struct ScoreSheet
{
    qint64 correct = 0;
    qint64 totalwords = 0;
    qint64 percent = 0;
    qint64 adjust = 0;
    QStringList reviewclues; // one entry per wrong word, in placed-word order
    qint64 reporttype = 1;   // 1 the score page only, 2 with the review list
    QString playername;
    qint64 peeks = 0;
    QString gtime;
    QString title; // the puzzle's title and instructions, for the review list's further pages
    QString instructions;
    QString currentfile; // the puzzle's file name ("" for a built one), to name the printout
};

// The score page: the report title, the player's name and six result lines, at fixed
// positions from the sheet's width; with reporttype 2 the review list follows. Returns the
// page-break limit the review list used (0 when it printed none).
qint64 drawScoreReport(Graphics &g, const ScoreSheet &sheet);

// The numbered review list under the heading "Review Clues", running on to further pages,
// each decorated by printborder2 with the sheet's title and instructions. Returns the page-break
// limit (the sheet height less 40).
qint64 drawReviewList(Graphics &g, const ScoreSheet &sheet);

// Prints the score report: the page-setup dialog while no page setup is kept for the run
// (Globals::settings, which a confirmed one fills), else the kept setup; then the print dialog
// over parent, whose page range is printed. A cancelled print dialog prints nothing. Returns the
// page-break limit.
qint64 printScoreReport(const ScoreSheet &sheet, QWidget *parent);

} // namespace Printing
