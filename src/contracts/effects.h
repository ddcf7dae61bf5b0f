/*
 * Names the particle effects that vehicles request through `PlayerCallbacks::getFx`.
 */
#pragma once

namespace game {

enum class FXType { GroundExplosion, RocketExplosion, PlayerDie, BigRocketExplosion, Heal };

} // namespace game
