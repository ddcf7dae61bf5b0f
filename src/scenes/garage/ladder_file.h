#pragma once

#include "engine/core/data.h"
#include "garage/leagues/league.h"

namespace game {

/// From the list of leagues in data/leagues.json. Throws an `AssetError` unless there is one for each
/// `LeagueType`, in order, with three divisions.
std::vector<League> ReadLadder(const engine::Data& list);

} // namespace game
