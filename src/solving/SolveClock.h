#pragma once

#include <QString>

#include <optional>

class PlayerView;

namespace Solving {

// Minutes, ":" and two-digit seconds ("0:07", "75:30"); no hours, so long solves compare at a
// glance. Negative times do not occur; they read as their magnitude.
QString clockText(qint64 seconds);

// One tick of the solve clock. While the clock counts it adds a second and shows the time;
// a clock toggled off (no time) shows "No Time Available"; a held clock shows nothing new.
// Writes view.ptime and Globals::gtime; returns the window title to show, or nothing when the
// title stays as it is.
std::optional<QString> clockTick(PlayerView &view);

// The toolbar's Timer On, once confirmed: a counting clock is toggled off (time 0), any other
// clock counts on from its time plus one second. The caller switches the tick timer on.
void timerOn(PlayerView &view);

// The toolbar's Timer Off, once confirmed: the clock stops with time 0 and Globals::gtime keeps
// its last text. Returns the file title to show at once. The caller switches the tick timer off.
QString timerOff(PlayerView &view);

} // namespace Solving
