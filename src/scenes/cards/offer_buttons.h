#pragma once

#include "match/football/football_mode_button_view.h"
#include "vehicles/boosters/booster_button.h"

// The buttons that can cost a rewarded ad. Each fills its slot.
namespace game {

/// For `DoubleFireController`.
engine::Button& BuildDoubleFireButton(Node& slot);
/// Ready for `Init`.
BoosterButton& BuildBoosterButton(Node& slot);
/// Ready for `Init`.
FootballModeButtonView& BuildFootballButton(Node& slot);

} // namespace game
