#pragma once

#include "contracts/common.h"

// The pop-ups that follow a change of rank. Each fills `parent`, a rectangle on a canvas.
namespace game {

class LeagueNewPartsPopUp;
class LeagueUiTutorialPopUp;
class TeamModePanel;

LeagueNewPartsPopUp& BuildNewPartsPopUp(Node& parent);
TeamModePanel& BuildTeamModePopUp(Node& parent);
LeagueUiTutorialPopUp& BuildLeagueExplanation(Node& parent);

} // namespace game
