#pragma once

#include "contracts/common.h"
#include "contracts/game_mode.h"

namespace game {

struct GameFieldCallbacks;
struct LeagueCallbacks;
struct RateCallbacks;

/// Moves between the lobby and a match; the mode counts only on the way into a match.
using LevelTransition = std::function<void(bool toMenu, GameMode)>;

/// What the composition root hands to the screens.
struct GamePlayCallbacks {
    RateCallbacks& rateCallbacks;
    LeagueCallbacks& leagueCallbacks;
    GameFieldCallbacks& gameFieldCallbacks;
    /// Called once the screen has faded out.
    LevelTransition goToMenu;
    Action RestartLevel;
};

} // namespace game
