#pragma once

#include "scenes/world/world.h"

namespace game {

/// An endless sea whose surface is at the returned node's height: a swell behind the islands, and in front
/// of them water that is clear near the surface and opaque in the deep. It collides with nothing.
Node& BuildWater(Node& parent, const WaterColors& colors, float level);

/// Makes that sea stop projectiles.
void AddWaterCollider(Node& water);

} // namespace game
