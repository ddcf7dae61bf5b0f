#include "match/services/kill_log_controller.h"

#include "vehicles/vehicle.h"

namespace game {
namespace {

PlayerInfoPtr KillerOf(const Vehicle& victim) {
    const PlayerInfoPtr& initiator = victim.lastDamageInitiator;
    if (!victim.isDrown)
        return initiator;
    const bool wasPushed = victim.drownAfterhit && initiator && initiator->id != victim.playerInfo->id;
    return wasPushed ? initiator : nullptr;
}

} // namespace

void KillLogController::UpdateKillLog(const Vehicle& victim) const {
    ShowKillLog.Raise(KillerOf(victim), victim.playerInfo);
}

} // namespace game
