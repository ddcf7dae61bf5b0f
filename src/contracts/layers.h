#pragma once

/// Collision layers. Which of them meet is set in scenes/tuning.cpp.
namespace game::layers {

/// A projectile bounces off it, and nothing else happens.
inline constexpr int standard = 0;
inline constexpr int ground = 3;
inline constexpr int water = 4;
inline constexpr int vehicle = 6;
inline constexpr int botRocket = 7;
/// A rocket's second collider, which meets the ground alone.
inline constexpr int groundHitter = 8;
inline constexpr int dangerZone = 9;
inline constexpr int goal = 10;
inline constexpr int ball = 12;
inline constexpr int playerRocket = 13;

} // namespace game::layers

/// Sorting layers of the world, back to front.
namespace game::sorting {

enum Layer : int {
    sky,
    farScenery,
    backWater,
    props,
    ground,
    vehicles,
    projectiles,
    effects,
    water,
    markers
};

} // namespace game::sorting

/// Sort orders of the canvases, back to front.
namespace game::canvases {

enum Order : int {
    namePlates,
    screens,
    settings,
    tutorial,
    popUps,
    debug,
    fader,
    loading,
    consent,
    ads,
    offline
};

} // namespace game::canvases
