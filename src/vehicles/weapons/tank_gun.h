#pragma once

#include "vehicles/stats.h"
#include "vehicles/weapons/fire_info.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace game {

class IProjectileLoader;
struct GlobalStats;

struct GunRig {
    /// The muzzle, and its flash.
    Node& firePoint;
    engine::ParticleSystem& firePs;
    engine::SpriteRenderer& colorGunSprite;
};

/// A vehicle's gun, which points along its node's right axis. Its charge bar runs from 0 to 1, and is split
/// into as many charges as the vehicle's `bulletCapacity`.
class TankGun : public engine::Component {
public:
    explicit TankGun(const GunRig& rig) : rig(rig) {}

    void Init(const GlobalStats& tuning, StatsPtr currentStats, IProjectileLoader& projectileLoader);
    void OnLevelInit(PlayerInfoPtr info, StatsPtr currentStats);
    /// Fills the bar too.
    void UpdateStats(StatsPtr currentStats);
    void OnReset();

    bool CanFire() const;
    /// False when there was no charge.
    bool Fire();
    /// Once a frame.
    void UpdateFireFill();

    /// Angles are those on the screen, whichever way up the vehicle is.
    void Rotate(float newAngle);
    void SmoothRotate(float targetAngle, float rotateSpeed);
    /// The direction of the recoil.
    Vec2 GetDirection() const { return -GetNode().Right(); }
    Vec2 Muzzle() const { return rig.firePoint.Position(); }
    /// What a shot fired now would be launched with.
    Vec2 LaunchImpulse() const { return GetNode().Right() * stats->fireDistance; }

    void SetColor(const ColorSet& colors);
    void SetDebugFastReload(bool val) { fastReload = val; }

    /// Two projectiles side by side for one charge.
    bool DoubleFire = false;
    float curCharge = 1;
    /// The last angle given to `Rotate`.
    float angle = 0;

    /// After a shot has left.
    Event<> onShot;

private:
    virtual MissleSkinType GetMissleSkinType() const { return MissleSkinType::_default; }

    FireInfo CreateFireInfo(bool isCrit, float dmg) const;
    void Launch(const FireInfo& fireInfo);
    void SetStats(StatsPtr currentStats);

    GunRig rig;
    const GlobalStats* globalStats = nullptr;
    IProjectileLoader* loader = nullptr;
    StatsPtr stats;
    PlayerInfoPtr playerInfo;
    int charcgeCount = 0;
    bool fastReload = false;
};

/// Fires the missile skin that the player has equipped.
class PlayerTankGun : public TankGun {
public:
    using TankGun::TankGun;

    const IMissileManager* missileManager = nullptr;

private:
    MissleSkinType GetMissleSkinType() const override;
};

} // namespace game
