#pragma once

#include "contracts/common.h"
#include "contracts/progress.h"
#include "engine/ui/caption.h"
#include "engine/ui/placement.h"

#include <vector>

namespace game {

class LeagueIcon;
class LeagueSlider;
class LeagueSliderAnimated;

/// Such as "WOOD LEAGUE".
engine::kit::Caption LeagueTitle(LeagueType league);
/// `piece` is "gear", "belt" or "wing".
Picture LeagueArt(LeagueType league, const std::string& piece);

/// A mark for each division, in the middle of an emblem that is `gearSize` across and fills `gear`.
std::vector<Node*> BuildDivisionMarks(Node& gear, float gearSize);

/// `at` must give it a fixed, square size.
LeagueIcon& BuildLeagueIcon(Node& parent, const engine::Placement& at);

/// The emblem, the league's name and the bar on one plate. `at` should be 150 high and at least 560 wide.
LeagueSlider& BuildLeagueSlider(Node& parent, const engine::Placement& at);
LeagueSliderAnimated& BuildLeagueSliderAnimated(Node& parent, const engine::Placement& at);

} // namespace game
