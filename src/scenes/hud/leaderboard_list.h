#pragma once

#include "engine/ui/placement.h"
#include "garage/leaderboard/leaderboard_panel.h"
#include "scenes/hud/hud_settings.h"

namespace game {

/// The card and the labels of one row, filling `row`.
LeaderBoardLine::Widgets BuildLeaderboardRow(Node& row, Color color, Color placeColor);

/// The list with the player's row over it. Seven rows share the height of `at`.
Quorvane::FakeLeaderboard::Src::UI::LeaderboardPanel&
BuildLeaderboard(Node& parent, const engine::Placement& at, const HudSettings::Leaderboard& settings);

} // namespace game
