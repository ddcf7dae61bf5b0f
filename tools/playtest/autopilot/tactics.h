#pragma once

#include "playtest/autopilot/field.h"

// Where the autopilot wants to be, and how it means to get there.
namespace playtest {

struct Route {
    /// A place on the player's island, and the way round to it: +1 is clockwise.
    Vec2 destination{0, 0};
    float way = 0;
    /// The direction of a leap from there.
    std::optional<Vec2> leap;
};

/// For a player on the ground. The longer there has been nothing to shoot at, the wilder its `whims`.
Route PlanRoute(const Field& field, float idleSeconds, engine::RandomGenerator& whims);

/// For a player in the air: the direction of the recoil that saves a flight which would end badly.
std::optional<Vec2> PlanRescue(const Field& field);

/// The ball, when a shot would drive it the right way, or else the nearest enemy; null unless it is in view.
const engine::Node* ChooseTarget(const Field& field);

} // namespace playtest
