#pragma once

#include "contracts/common.h"
#include "contracts/global_stats.h"

namespace game {

GlobalStats LoadGlobalStats();
Vec2 LoadGravity();

/// Sets the gravity, and which collision layers meet.
void SetUpPhysics();

} // namespace game
