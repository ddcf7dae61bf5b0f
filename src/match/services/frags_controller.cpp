#include "match/services/frags_controller.h"

#include "contracts/global_stats.h"
#include "match/modes/game_mode.h"
#include "shell/setup_controller.h"
#include "vehicles/vehicle.h"

namespace game {

void FragsController::SetMatchData(Vehicle& playerVehicle, IGameMode& mode) {
    player = &playerVehicle;
    gameMode = &mode;
    frags = 0;
}

void FragsController::CheckFrags(const Vehicle& victim) {
    const bool drownedUnaided = victim.isDrown && !victim.drownAfterhit;
    if (!gameMode->CheckIsFrags(victim) || drownedUnaided)
        return;
    SetupController::Instance().Vibrate(VibroType::Small);
    OnFrag.Raise(KindOfKill(victim), victim.uiPlayerInfo, ++frags);
}

KillType FragsController::KindOfKill(const Vehicle& victim) const {
    if (victim.isDrown)
        return KillType::SUNK;
    if (!player->GetGround())
        return KillType::INAIR;
    if (!victim.GetGround())
        return KillType::DUCKHUNTER;
    if (Distance(player->Position(), victim.Position()) >= globalStats.longShotDistance)
        return KillType::LONGSHOT;
    return KillType::KILL;
}

} // namespace game
