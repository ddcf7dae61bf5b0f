#pragma once

#include "contracts/global_stats.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

#include <optional>
#include <vector>

namespace game {
class Level;
class Vehicle;
} // namespace game

namespace playtest {

using engine::Vec2;

/// Where a vehicle stands, and on which island.
struct Place {
    Vec2 position;
    const engine::Node* island;
};

/// What a player sees of the running match, and has learned about how things fly. It changes nothing.
class Field {
public:
    /// Finds the match's objects. Empty unless the player's vehicle takes input.
    static std::optional<Field> Survey();

    /// False once the match, or the player's part in it, is over.
    bool IsLive() const;
    const game::Vehicle& Player() const { return *player; }
    /// Null when none is left.
    const game::Vehicle* NearestEnemy() const;
    /// Null outside football.
    const engine::Node* Ball() const { return ball.Get(); }
    /// The way in which the player's side wants the ball to go: -1 or +1 along x.
    float AttackDirection() const;

    float HeightAboveWater(Vec2 point) const;
    bool IsNearDangerZone(Vec2 point) const;
    bool IsClearBetween(Vec2 from, Vec2 to) const;

    /// The angle of the flattest shot from the player's gun through that point; empty when out of range.
    std::optional<float> AngleToHit(Vec2 target) const;
    /// Where a vehicle in free flight would touch an island; empty when it would drown.
    std::optional<Place> Landing(Vec2 from, Vec2 velocity) const;

    float BlastSpeed() const { return stats.explosionJumpForce; }
    float RecoilSpeed() const { return stats.jumpForce; }

private:
    engine::Ref<game::Vehicle> player;
    engine::Ref<game::Level> level;
    engine::Ref<engine::Node> ball;
    std::vector<engine::Ref<game::Vehicle>> vehicles;
    std::vector<engine::Rect> dangerZones;
    game::GlobalStats stats;
    engine::RigidBodyDef rocket;
    Vec2 gravity{0, 0};
};

} // namespace playtest
