#pragma once

#include "contracts/game_mode.h"

namespace game {

/// What the scoreboard hears of a football match.
class IBallGameModeModel {
public:
    virtual ~IBallGameModeModel() = default;

    /// The side that scored and its new score; also with 0 for each side as a match is prepared.
    Event<TeamType, int> OnGoalScored;
    /// The seconds left.
    Event<float> OnTimeUpdate;
};

} // namespace game
