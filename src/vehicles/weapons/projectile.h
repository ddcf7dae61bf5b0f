#pragma once

#include "contracts/effects.h"
#include "vehicles/weapons/fire_info.h"

namespace game {

/// What one type of projectile does, and how its card shows it.
struct ProjectileInfo {
    /// How far its blast damages and throws.
    float projectileRadius = 0;
    /// A vehicle this close that drowns afterwards is credited to the shooter.
    float radiusForDestroyGround = 0;
    /// Of the hole, when it hits the ground and when it hits a vehicle.
    float digRadius = 0;
    float digTankHitRadius = 0;
    float damageMultiplyer = 1;
    std::string name;
    Picture icon;
    /// Of its explosion effect, which several types share.
    float explosionScale = 1;
};

struct CollisionFireHitInfo {
    /// With the contact point filled in.
    FireInfo fireInfo;
    Ref<Node> hitObject;
    Vec2 normal;
};

/// Something that a launcher takes from a pool and fires.
class IProjectile : public IResetable {
public:
    virtual void Fire(const FireInfo& info, const ColorSet& skinColor, const ColliderList& ignore) = 0;
    /// What its type adds to the explosion effect.
    virtual void ShowBlast() {}

    virtual Node& Transform() const = 0;
    virtual engine::Collider& Col() const = 0;
    virtual FXType ExplosionType() const = 0;
    virtual ProjectileType GetProjectileType() const = 0;
    virtual const ProjectileInfo& GetProjectileInfo() const = 0;
    virtual const FireInfo& GetFireInfo() const = 0;

    /// Whether it has already dug or hit a vehicle.
    bool GroundHitted = false;
    /// Before the hit dispatcher hears of the contact.
    Event<const CollisionFireHitInfo&, IProjectile&> OnProjectileHit;
};

} // namespace game
