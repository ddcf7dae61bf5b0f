#pragma once

#include "garage/leagues/league.h"

namespace game {

// What data/leagues.json holds.

/// Throws an `AssetError` unless there is a league for each `LeagueType`, in order, with three divisions.
std::vector<League> LoadLadder();
/// The league that opens team mode.
LeagueType LoadTeamModeLeague();

} // namespace game
