/*
 * Resolves what happens when a projectile touches something. The layer of the node that was hit
 * picks the case: ground and vehicles lead to digging and a blast, a rocket to a blast alone, and
 * then the damage handler is called and the projectile may go back to its pool. Holes and effects
 * are made only near the player, while damage and the ground event do not depend on that distance.
 * `GroundHitted` on the projectile limits the digging and the blast to its first such contact.
 */
#include "vehicles/weapons/fire_manager.h"

#include "contracts/layers.h"
#include "engine/render/particle_system.h"
#include "shell/effects/fx_pool.h"
#include "terrain/islands/ground.h"
#include "terrain/islands/shovel_behaviour.h"

namespace game {
namespace {

/// Holes and effects are made within this distance of the player.
constexpr float distanceToGround = 50;

} // namespace

FireManagerN::FireManagerN(FXPoolManager& fxPoolManager, ShovelBehaviour& shovel,
                           IDamageHandler& damageHandler, const ProjectilePools& projectilesPools,
                           const Node& playerPose)
    : fxPoolManager(fxPoolManager), shovel(shovel), damageHandler(damageHandler),
      projectilesPools(projectilesPools), playerPose(playerPose) {
    for (const auto& [type, pool] : projectilesPools)
        pool->CreatePool(*this);
}

IProjectile& FireManagerN::GetProjectile(ProjectileType type) {
    return projectilesPools.at(type)->Get();
}

const ProjectileInfo& FireManagerN::GetProjectileInfo(ProjectileType type) const {
    return projectilesPools.at(type)->GetProjectileInfo();
}

void FireManagerN::OnReset() {
    for (const auto& [type, pool] : projectilesPools)
        pool->OnReset();
}

void FireManagerN::OnProjectileHit(Node& go, IProjectile& projectile, bool rocketHit, bool returnToPool) {
    switch (go.Layer()) {
    case layers::ground: HitGround(go, projectile); break;
    case layers::vehicle: HitVehicle(projectile); break;
    case layers::botRocket:
    case layers::playerRocket:
        // Without `rocketHit` there is no blast to see, but the damage below is still dealt.
        if (rocketHit)
            Explose(projectile, ParticleSound::RocketHit);
        break;
    // Water swallows the shot: no damage is dealt, and it goes back to the pool whatever
    // `returnToPool` says.
    case layers::water: ReturnToPool(projectile); return;
    default: return;
    }
    damageHandler.SetExplosionDamage(projectile);
    // Returned last, because the damage handler still works with the projectile.
    if (returnToPool)
        ReturnToPool(projectile);
}

void FireManagerN::HitGround(Node& go, IProjectile& projectile) {
    const Vec2 point = projectile.Transform().Position();
    const float digRadius = projectile.GetProjectileInfo().digRadius;
    if (!projectile.GroundHitted) {
        DigGround(getGround ? getGround(go) : nullptr, point, digRadius);
        Explose(projectile, ParticleSound::GroundHit);
        projectile.GroundHitted = true;
    }
    // Raised on every ground contact, even when the hole has already been dug.
    onGroundHit.Raise(point, digRadius);
}

void FireManagerN::HitVehicle(IProjectile& projectile) {
    const Vec2 point = projectile.Transform().Position();
    const ProjectileInfo& info = projectile.GetProjectileInfo();
    if (getGroundInRadius)
        for (const Ref<Ground>& island : getGroundInRadius(point)) {
            // The flag is set only after the loop, so one hit digs at each island found, not just
            // at the first.
            if (!projectile.GroundHitted)
                DigGround(island, point, info.digTankHitRadius);
            onGroundHit.Raise(point, info.digRadius);
        }
    // `std::exchange` sets the flag and gives back its old value, so the blast is skipped if an
    // earlier contact has already shown one.
    if (!std::exchange(projectile.GroundHitted, true))
        Explose(projectile, ParticleSound::TankHit);
}

void FireManagerN::DigGround(Ref<Ground> island, Vec2 point, float radius) {
    // Far from the player the hole and the effect are left out, but the island is still told of
    // the hit.
    if (IsNearPlayer(point)) {
        AutoDestractableParticle& earth = fxPoolManager.GetFromPool(FXType::GroundExplosion);
        earth.ps.startColor = particleGroundColor;
        earth.GetNode().SetPosition(point);
        earth.PlayFX();
        // `Dig` takes only a radius, so the shovel has to stand at the point beforehand.
        shovel.GetNode().SetPosition(point);
        shovel.Dig(radius);
    }
    // The dig may have been the end of it.
    if (island)
        island->OnGroundHit();
}

void FireManagerN::Explose(IProjectile& projectile, ParticleSound sound) {
    const Vec2 point = projectile.Transform().Position();
    if (!IsNearPlayer(point))
        return;
    AutoDestractableParticle& blast = fxPoolManager.GetFromPool(projectile.ExplosionType());
    blast.GetNode().SetPosition(point);
    // The effect comes from a pool, so what its last use left in rotation and scale is
    // overwritten.
    blast.GetNode().SetLocalRotation(0).SetLocalScale(projectile.GetProjectileInfo().explosionScale);
    blast.PlayFX(projectile.GetProjectileType());
    blast.PlaySound(sound);
    projectile.ShowBlast();
}

void FireManagerN::ReturnToPool(IProjectile& projectile) {
    projectilesPools.at(projectile.GetProjectileType())->Set(projectile);
}

bool FireManagerN::IsNearPlayer(Vec2 point) const {
    // The limit itself counts as near: a point exactly 50 away still gets its effects.
    return Distance(playerPose.Position(), point) <= distanceToGround;
}

} // namespace game
