/*
 * Applies buffs to one vehicle and keeps pointers to them, so that the end of a turn or a reset
 * can take them off again.
 */
#include "vehicles/buffs/vehicle_buff_controller.h"

#include "vehicles/buffs/buffs.h"
#include "vehicles/vehicle.h"

#include <algorithm>

namespace game {

void VehicleBuffController::AddBuff(IBuff& buff) {
    buff.Apply(vehicle, vehicle.Position());
    activeBuffs.push_back(&buff);
    OnBuffsChanged.Raise();
    damageHandler.UpdatePlayerState(vehicle);
}

void VehicleBuffController::RemoveBuff(IBuff& buff) {
    buff.Remove(vehicle);
    if (const auto first = std::ranges::find(activeBuffs, &buff); first != activeBuffs.end())
        activeBuffs.erase(first);
    OnBuffsChanged.Raise();
}

void VehicleBuffController::EndTurnCleanup() {
    // Loops over a copy, because RemoveBuff erases from activeBuffs and would invalidate the
    // iterators of a loop over the list itself.
    for (IBuff* buff : std::vector(activeBuffs))
        if (buff->ExpiresAtTurnEnd())
            RemoveBuff(*buff);
}

void VehicleBuffController::DoReset() {
    for (IBuff* buff : std::exchange(activeBuffs, {}))
        buff->Remove(vehicle);
}

} // namespace game
