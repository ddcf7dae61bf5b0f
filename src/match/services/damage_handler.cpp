#include "match/services/damage_handler.h"

#include "contracts/global_stats.h"
#include "match/modes/game_mode.h"
#include "match/services/vehicle_state_ui_handler.h"
#include "shell/setup_controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/projectile.h"

#include <algorithm>

namespace game {
namespace {

/// Distances count from the hull, which is this far from a vehicle's centre.
constexpr float hullRadius = 1;
/// The share of the knockback that is left at the edge of a blast.
constexpr float minExplosionCoef = 0.1f;

} // namespace

void DamageHandler::UpdatePlayerState(Vehicle& player) {
    if (FieldPlayers)
        vehicleStateUiHandler.UpdatePlayerUiState(player.uiPlayerInfo, PlayerChangeState::ChangeHp);
}

void DamageHandler::SetExplosionDamage(IProjectile& projectile) {
    // Backwards, because the killed leave the list on the spot.
    for (int i = static_cast<int>(FieldPlayers->size()) - 1; i >= 0; --i)
        HitVehicle(projectile, i);
}

void DamageHandler::HitVehicle(const IProjectile& projectile, int index) {
    Vehicle& vehicle = *FieldPlayers->at(index);
    const ProjectileInfo& info = projectile.GetProjectileInfo();
    const PlayerInfoPtr& shooter = projectile.GetFireInfo().playerInfo;
    const Vec2 away = vehicle.Position() - projectile.Transform().Position();
    const float dist = std::max(Length(away) - hullRadius, 0.f);

    if (dist <= info.radiusForDestroyGround)
        vehicle.SetDestroyGroundRadius(shooter);
    if (dist > info.projectileRadius)
        return;

    const float damage = gameMode->CalculateDamage(projectile, dist, info.projectileRadius, index);
    const float force =
        std::max(1 - dist / info.projectileRadius, minExplosionCoef) * globalStats.explosionJumpForce;
    if (vehicle.isPlayer)
        SetupController::Instance().Vibrate(damage > 0 ? VibroType::Hard : VibroType::Small);
    if (!vehicle.GetDamageExplosion(shooter, Normalized(away) * force, damage))
        UpdatePlayerState(vehicle);
}

} // namespace game
