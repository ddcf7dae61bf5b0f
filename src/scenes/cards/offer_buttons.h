#pragma once

#include "match/football/football_mode_button_view.h"
#include "vehicles/boosters/booster_button.h"

// The buttons that can cost a rewarded ad. Each fills its slot.
namespace game {

/// For `DoubleFireController`. About 150 by 150.
engine::Button& BuildDoubleFireButton(Node& slot);
/// Ready for `Init`. About 244 by 196.
BoosterButton& BuildBoosterButton(Node& slot);
/// Ready for `Init`. About 400 by 132.
FootballModeButtonView& BuildFootballButton(Node& slot);

} // namespace game
