#pragma once

#include "vehicles/weapons/projectile_pool.h"

namespace game {

/// The pools of the seven projectile types of data/projectiles.json, ready for `Init`.
PoolContainer& BuildProjectilePools(Node& parent);

} // namespace game
