#pragma once

#include "contracts/weapons.h"

namespace game {

class VehicleStateUiHandler;
struct GlobalStats;

/// Applies a blast to the vehicles on the field: the mode's damage, a knockback, and the credit for a later
/// drowning. A blast throws even those that it cannot hurt, which is how a vehicle leaps on its own shot.
class DamageHandler : public IDamageHandler {
public:
    DamageHandler(const GlobalStats& globalStats, VehicleStateUiHandler& vehicleStateUiHandler)
        : globalStats(globalStats), vehicleStateUiHandler(vehicleStateUiHandler) {}

    void UpdatePlayerState(Vehicle& player) override;
    void SetExplosionDamage(IProjectile& projectile) override;

private:
    void HitVehicle(const IProjectile& projectile, int index);

    const GlobalStats& globalStats;
    VehicleStateUiHandler& vehicleStateUiHandler;
};

} // namespace game
