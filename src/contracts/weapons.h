#pragma once

#include "contracts/common.h"

namespace game {

class Ground;
class IGameMode;
class IProjectile;
class Vehicle;
struct ProjectileInfo;

enum class ProjectileType {
    SimpleRocket,
    BigRocket,
    TripleRocket,
    BounceRocket,
    FragRocket,
    MiniFragRocket,
    ChaosRocket,
    DrillRocket,
};

enum class MissleSkinType { _default, _1, _2, _3, _4, _5, _6, _7, _8, _9 };

class IMissileManager {
public:
    virtual ~IMissileManager() = default;
    virtual MissleSkinType equippedMissileType() const = 0;
};

/// The hit dispatcher: hands out projectiles, and turns their contacts into holes, blasts and damage.
class IFireManager : public IResetable {
public:
    virtual void SetGroundHitColor(Color color) = 0;
    /// `rocketHit` is false when the projectile's ground hitter made the contact.
    virtual void OnProjectileHit(Node& go, IProjectile& projectile, bool rocketHit, bool returnToPool) = 0;
    virtual IProjectile& GetProjectile(ProjectileType type) = 0;
    virtual const ProjectileInfo& GetProjectileInfo(ProjectileType type) const = 0;

    /// Answered by the ground registry. An answer or an entry is null where no island is known.
    std::function<Ref<Ground>(Node&)> getGround;
    std::function<std::vector<Ref<Ground>>(Vec2)> getGroundInRadius;
    /// The point and the dig radius.
    Event<Vec2, float> onGroundHit;
};

/// The vehicles alive on the field, in the order in which they were put there.
using VehicleList = std::vector<Ref<Vehicle>>;

/// Applies an explosion to the vehicles around it.
class IDamageHandler {
public:
    virtual ~IDamageHandler() = default;

    /// Refreshes the vehicle's health bar.
    virtual void UpdatePlayerState(Vehicle& player) = 0;
    virtual void SetExplosionDamage(IProjectile& projectile) = 0;

    /// The rules in force; null between matches.
    IGameMode* gameMode = nullptr;
    /// The players service's own list, so that a death in mid-explosion is seen at once.
    const VehicleList* FieldPlayers = nullptr;
};

} // namespace game
