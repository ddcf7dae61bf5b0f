#pragma once

#include "contracts/game_mode.h"
#include "contracts/layers.h"

namespace engine {
class Collider;
}

namespace game {

/// One team's goal. It reports the ball when that touches its collider, be it solid or a trigger.
class FootBallGate : public engine::Component {
public:
    FootBallGate(engine::Collider& collider, TeamType teamType, int ballLayer = layers::ball);

    /// Whose goal it is.
    const TeamType teamType;
    /// Raised with the goal's owner, which is the side that conceded.
    Event<TeamType> OnGoal;

private:
    void OnTouch(const engine::Collider& other, const char* logLine);

    int ballLayer;
};

} // namespace game
