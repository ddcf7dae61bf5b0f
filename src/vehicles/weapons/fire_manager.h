#pragma once

#include "vehicles/weapons/projectile_pool.h"

namespace game {

class FXPoolManager;
class ShovelBehaviour;
enum class ParticleSound;

/// The hit dispatcher. By the layer of what a projectile touched it digs, shows the blast, has the damage
/// applied and takes the projectile back. Far from the player a hit only does its damage.
class FireManagerN : public IFireManager {
public:
    FireManagerN(FXPoolManager& fxPoolManager, ShovelBehaviour& shovel, IDamageHandler& damageHandler,
                 const ProjectilePools& projectilesPools, const Node& playerPose);

    void SetGroundHitColor(Color color) override { particleGroundColor = color; }
    void OnProjectileHit(Node& go, IProjectile& projectile, bool rocketHit, bool returnToPool) override;
    IProjectile& GetProjectile(ProjectileType type) override;
    const ProjectileInfo& GetProjectileInfo(ProjectileType type) const override;
    /// Takes back every projectile in flight.
    void OnReset() override;

private:
    void HitGround(Node& go, IProjectile& projectile);
    void HitVehicle(IProjectile& projectile);
    void DigGround(Ref<Ground> island, Vec2 point, float radius);
    void Explose(IProjectile& projectile, ParticleSound sound);
    void ReturnToPool(IProjectile& projectile);
    bool IsNearPlayer(Vec2 point) const;

    FXPoolManager& fxPoolManager;
    ShovelBehaviour& shovel;
    IDamageHandler& damageHandler;
    const ProjectilePools& projectilesPools;
    const Node& playerPose;
    Color particleGroundColor;
};

} // namespace game
