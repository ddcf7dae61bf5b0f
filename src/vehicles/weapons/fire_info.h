#pragma once

#include "contracts/weapons.h"
#include "vehicles/player_info.h"

namespace game {

/// One shot: who fired it, how hard, and what it does.
struct FireInfo {
    /// The shooter.
    PlayerInfoPtr playerInfo;
    float damageRadius = 0;
    float fireSpeed = 0;
    /// The launch impulse.
    Vec2 dir{0, 0};
    float dmg = 0;
    bool isCrit = false;
    MissleSkinType MissleskinType = MissleSkinType::_default;
    /// Zero until the projectile has hit something.
    Vec2 contactPoint{0, 0};
};

/// What a launcher needs to send a shot on its way.
struct LaunchInfo {
    Vec2 startPose;
    const Node& canonTransform;
    FireInfo fireInfo;
    ColorSet colorSet;
    ColliderList ignoreColliders;
};

} // namespace game
