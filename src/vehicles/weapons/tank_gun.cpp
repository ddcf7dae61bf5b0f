/*
 * Fires a tank's gun from a charge bar between 0 and 1 that is divided evenly among the shots it
 * holds. `Fire` checks the bar, settles damage and critical hit, passes the shot to the loader and
 * takes one share off, while `UpdateFireFill` refills it over time. `OnLevelInit` has to come
 * before the first shot, since it brings the player info that every launch reads.
 */
#include "vehicles/weapons/tank_gun.h"

#include "contracts/global_stats.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "vehicles/weapons/projectile_loader.h"

#include <algorithm>

namespace game {
namespace {

// In shots per second, like the `reloadSpeed` it replaces.
constexpr float fastReloadSpeed = 0.9f;
/// How far to either side of the muzzle the projectiles of a double shot start.
constexpr float doubleFireOffset = 0.5f;
/// In floats, a full bar less two thirds is a hair short of the last third.
constexpr float chargeTolerance = 1e-5f;

} // namespace

void TankGun::Init(const GlobalStats& tuning, StatsPtr currentStats, IProjectileLoader& projectileLoader) {
    globalStats = &tuning;
    loader = &projectileLoader;
    stats = std::move(currentStats);
    curCharge = 1;
}

void TankGun::OnLevelInit(PlayerInfoPtr info, StatsPtr currentStats) {
    playerInfo = std::move(info);
    SetStats(std::move(currentStats));
}

// Unlike `OnLevelInit`, this also fills the bar.
void TankGun::UpdateStats(StatsPtr currentStats) {
    SetStats(std::move(currentStats));
    curCharge = 1;
}

void TankGun::SetStats(StatsPtr currentStats) {
    stats = std::move(currentStats);
    // The fraction is cut off, so a capacity of 3.9 holds 3 shots.
    charcgeCount = static_cast<int>(stats->bulletCapacity);
}

void TankGun::OnReset() {
    curCharge = 1;
    Rotate(0);
}

bool TankGun::CanFire() const {
    // The count is tested first, which keeps a capacity of zero out of the division.
    return charcgeCount > 0 && curCharge + chargeTolerance >= 1.f / charcgeCount;
}

void TankGun::UpdateFireFill() {
    if (curCharge >= 1)
        return;
    const float chargesPerSecond = fastReload ? fastReloadSpeed : stats->reloadSpeed;
    // Speed counts shots, the bar counts fractions. With 4 shots, a speed of 2 and a step of 0.1
    // seconds, it gains 0.05.
    curCharge = std::min(1.f, curCharge + chargesPerSecond * Time::Delta() / charcgeCount);
}

bool TankGun::Fire() {
    if (!CanFire())
        return false;
    // A chance of 0.25 makes draws from 0 to 24 critical, and a chance of 0 makes none. With
    // `crit_damage` at 0.5, damage of 20 becomes 30.
    const bool isCrit = stats->crit_chance * 100 > Random().Int(0, 100);
    Launch(CreateFireInfo(isCrit, isCrit ? stats->dmg * (1 + stats->crit_damage) : stats->dmg));
    rig.firePs.Play();
    // The tolerance in `CanFire` allows a shot from slightly less than a full share, so the result
    // is kept from going below zero.
    curCharge = std::max(0.f, curCharge - 1.f / charcgeCount);
    onShot.Raise();
    return true;
}

FireInfo TankGun::CreateFireInfo(bool isCrit, float dmg) const {
    return {.playerInfo = playerInfo,
            .damageRadius = globalStats->bulletRadius,
            .fireSpeed = globalStats->fireSpeed,
            .dir = LaunchImpulse(),
            .dmg = dmg,
            .isCrit = isCrit,
            .MissleskinType = GetMissleSkinType()};
}

void TankGun::Launch(const FireInfo& fireInfo) {
    const auto from = [&](float offset) {
        return LaunchInfo{Muzzle() + rig.firePoint.Up() * offset, GetNode(), fireInfo, playerInfo->colorSet,
                          playerInfo->ignoreCols};
    };
    // Both projectiles carry the full damage for a single charge. The first skips `OnFire`, so the
    // pair takes only one projectile off the stock.
    if (DoubleFire)
        loader->FireNoCallback(from(doubleFireOffset));
    loader->Fire(from(DoubleFire ? -doubleFireOffset : 0));
}

void TankGun::Rotate(float newAngle) {
    angle = newAngle;
    GetNode().SetRotation(newAngle);
}

void TankGun::SmoothRotate(float targetAngle, float rotateSpeed) {
    // Covers a share of the remaining angle, 0.2 for a step of 0.02 and a speed of 10, so the turn
    // slows near the target. `angle` keeps the value last given to `Rotate`.
    GetNode().SetRotation(engine::SlerpAngle(GetNode().Rotation(), targetAngle, Time::Delta() * rotateSpeed));
}

void TankGun::SetColor(const ColorSet& colors) {
    rig.colorGunSprite.color = colors.extraColor;
}

MissleSkinType PlayerTankGun::GetMissleSkinType() const {
    return missileManager ? missileManager->equippedMissileType() : MissleSkinType::_default;
}

} // namespace game
