#pragma once

#include "contracts/layers.h"
#include "engine/physics/physics.h"

namespace game {

/// The tuning values that terrain, vehicles and match rules share; see assets/data/tuning.json.
struct GlobalStats {
    engine::LayerMask groundMask = engine::MaskOf(layers::ground);

    /// A kill from this far is a long shot.
    float longShotDistance = 0;
    /// The arrow to the nearest enemy shows from this distance on.
    float detectorArrowMinDistance = 0;
    /// How far above itself a bot looks for another island.
    float searchGroundDistance = 0;

    /// The length of the ground magnet's cast, and its radius on the ground and in the air.
    float raycastDistance = 0;
    float magneteMinRadius = 0;
    float magneteMaxRadius = 0;
    /// The ride height.
    float distanceOffset = 0;
    float smooth = 0;
    float rotateSmooth = 0;

    /// The recoil of a shot in the air, and the knockback of a blast at its centre.
    float jumpForce = 0;
    float explosionJumpForce = 0;

    float fireSpeed = 0;
    float bulletRadius = 0;
    /// For the older hit dispatcher alone.
    float digRadius = 0;
    float tankCollissionDigRadius = 0;

    /// Within this distance up to this many bots may be made to aim at the player.
    float forcePlayerAimDistance = 0;
    float forcePlayerAimVehCount = 0;
    /// Beyond these a bot turns toward the player, and gives up following.
    float groupToPlayerDistance = 0;
    float groupToPlayerDistanceMax = 0;
};

} // namespace game
