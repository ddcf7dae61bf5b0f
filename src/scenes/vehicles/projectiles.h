#pragma once

#include "engine/physics/rigid_body.h"
#include "vehicles/weapons/projectile_pool.h"

namespace game {

/// The pools of the seven projectile types of data/projectiles.json, ready for `Init`.
PoolContainer& BuildProjectilePools(Node& parent);

/// How a projectile of that type flies.
engine::RigidBodyDef LoadRocketBody(ProjectileType type);

} // namespace game
