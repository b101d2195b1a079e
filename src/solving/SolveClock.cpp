/*
 * Runs the solve clock from the view's ptime seconds and starttimer flag, writes the formatted
 * time into Globals::gtime, and produces the window titles.
 */
#include "solving/SolveClock.h"

#include "puzzle/Globals.h"
#include "puzzle/PlayerView.h"

using namespace Qt::StringLiterals;

QString Solving::clockText(qint64 seconds)
{
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    // For example, 4530 seconds gives "75:30" and 7 gives "0:07".
    return u"%1:%2"_s.arg(magnitude / 60).arg(magnitude % 60, 2, 10, QChar(u'0'));
}

std::optional<QString> Solving::clockTick(PlayerView &view)
{
    std::optional<QString> title;
    if (view.starttimer) {
        ++view.ptime;
        Globals::gtime = clockText(view.ptime);
        title = u"Crossword Quorlin V7 Player - "_s + Globals::gtime;
    }
    // With a non-negative start, a counting tick leaves ptime at 1 or more, so this branch runs
    // only for a stopped clock with no time.
    if (view.ptime == 0) {
        Globals::gtime = u"No Time Available"_s;
        title = u"Crossword Quorlin V7 Player - Timer Off"_s;
    }
    // A held clock (stopped with time on it) keeps its last time on show.
    return title;
}

void Solving::timerOn(PlayerView &view)
{
    view.starttimer = !view.starttimer;
    // Adds a second at once, so a start from 0 reads 1 and the next tick does not fall into the
    // no-time branch.
    if (view.starttimer)
        ++view.ptime;
    else
        view.ptime = 0;
}

QString Solving::timerOff(PlayerView &view)
{
    view.starttimer = false;
    view.ptime = 0;
    return u"Crossword Quorlin Player V7 - "_s + Globals::currentfile;
}
