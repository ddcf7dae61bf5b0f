#pragma once

#include "contracts/weapons.h"

namespace game {

class IBuff;

class IVehicleBuffController {
public:
    virtual ~IVehicleBuffController() = default;

    virtual void AddBuff(IBuff& buff) = 0;
    virtual void RemoveBuff(IBuff& buff) = 0;
    /// Removes the buffs that expire at the end of a turn.
    virtual void EndTurnCleanup() = 0;
    /// Removes all, without `OnBuffsChanged`.
    virtual void DoReset() = 0;

    Event<> OnBuffsChanged;
};

/// Applies buffs to one vehicle, and remembers them.
class VehicleBuffController : public IVehicleBuffController {
public:
    VehicleBuffController(Vehicle& vehicle, IDamageHandler& damageHandler)
        : vehicle(vehicle), damageHandler(damageHandler) {}

    void AddBuff(IBuff& buff) override;
    void RemoveBuff(IBuff& buff) override;
    void EndTurnCleanup() override;
    void DoReset() override;

    /// In the order in which they were applied.
    const std::vector<IBuff*>& ActiveBuffs() const { return activeBuffs; }

private:
    Vehicle& vehicle;
    IDamageHandler& damageHandler;
    std::vector<IBuff*> activeBuffs;
};

} // namespace game
