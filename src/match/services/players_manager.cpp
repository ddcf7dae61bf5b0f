#include "match/services/players_manager.h"

#include "contracts/global_stats.h"
#include "match/bots/vehicle_fabric.h"
#include "match/modes/game_mode.h"

#include <algorithm>

namespace game {

bool Contains(const VehicleList& vehicles, const Vehicle& veh) {
    return std::find(vehicles.begin(), vehicles.end(), &veh) != vehicles.end();
}

PlayersManager::PlayersManager(Vehicle& player, IVehicleFabric& vehicleFabric, IDamageHandler& damageHandler,
                               const GlobalStats& globalStats)
    : player(player), vehicleFabric(vehicleFabric), globalStats(globalStats) {
    damageHandler.FieldPlayers = &fieldPlayers;
}

void PlayersManager::CreateMainPlayer(IGameMode& gameMode) {
    playersCollection = fieldPlayers = {&player};
    botsWithPlayerTarget.clear();
    gameMode.OnPlayerCreated(player, 0);
}

void PlayersManager::CreateBot(int dynamicBotsCount, IGameMode& gameMode, bool tutorialBot) {
    Vehicle& bot =
        tutorialBot ? vehicleFabric.CreateTutorialBot() : vehicleFabric.CreateBot(gameMode.GetGameMode());
    playersCollection.emplace_back(&bot);
    AddPlayerField(bot);
    gameMode.OnPlayerCreated(bot, dynamicBotsCount);
    if (tutorialBot)
        bot.SetTutorialState();
}

void PlayersManager::StartPlayerMoves(bool val) {
    for (const Ref<Vehicle>& vehicle : playersCollection)
        vehicle->StartMove(val);
}

void PlayersManager::DoReset() {
    player.OnReset();
    for (const Ref<Vehicle>& vehicle : playersCollection)
        if (!vehicle->isPlayer)
            vehicle->GetNode().Destroy();
    playersCollection.clear();
    fieldPlayers.clear();
}

bool PlayersManager::ContainsPlayerCollection(const Vehicle& veh) const {
    return Contains(fieldPlayers, veh);
}

void PlayersManager::RemoveVehicleField(const Vehicle& veh) {
    std::erase(fieldPlayers, &veh);
    std::erase(botsWithPlayerTarget, &veh);
}

void PlayersManager::AddPlayerField(Vehicle& veh) {
    fieldPlayers.emplace_back(&veh);
}

void PlayersManager::TrackPlayerAimbots() {
    botsWithPlayerTarget.clear();
    for (const Ref<Vehicle>& vehicle : fieldPlayers)
        if (vehicle->TargetIsPlayer())
            botsWithPlayerTarget.push_back(vehicle);
}

bool PlayersManager::CanTargetPlayer(const Vehicle& veh) const {
    return Contains(botsWithPlayerTarget, veh) ||
           static_cast<float>(botsWithPlayerTarget.size()) < globalStats.forcePlayerAimVehCount;
}

void PlayersManager::KillAllBots() {
    // A copy, because the killed leave the list.
    const VehicleList lastFirst(fieldPlayers.rbegin(), fieldPlayers.rend());
    for (const Ref<Vehicle>& vehicle : lastFirst)
        if (!vehicle->isPlayer)
            vehicle->Die(true);
}

} // namespace game
