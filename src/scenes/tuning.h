#pragma once

#include "contracts/global_stats.h"

namespace game {

GlobalStats LoadGlobalStats();

/// Sets the gravity, and which collision layers meet.
void SetUpPhysics();

} // namespace game
