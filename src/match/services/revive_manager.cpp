#include "match/services/revive_manager.h"

#include "contracts/screens.h"
#include "match/modes/game_mode.h"
#include "match/services/players_manager.h"
#include "match/services/vehicle_state_ui_handler.h"
#include "vehicles/vehicle.h"

namespace game {

void ReviveManager::Revive(IGameMode& gameMode, Vec2 randomPoint) {
    Vehicle& player = playerManager.Player();
    ReviveTaken = true;
    playerManager.AddPlayerField(player);
    gameMode.OnRevive(player);
    player.Revive(randomPoint);
    CloseOffer();
    vehicleStateUiHandler.UpdatePlayerUiState(player.uiPlayerInfo, PlayerChangeState::Add);
}

void ReviveManager::Revive(Vehicle& vehicle, Vec2 randomPoint) {
    vehicle.Revive(randomPoint);
    vehicleStateUiHandler.UpdatePlayerUiState(vehicle.uiPlayerInfo, PlayerChangeState::ChangeHp);
}

void ReviveManager::CloseOffer() {
    Time::SetScale(1);
    uiCallbacks->inGameCallbacks.onRevive(true);
}

} // namespace game
