/*
 * Runs what the modes have in common: it places vehicles, picks targets for bots, handles deaths
 * and fills in results. `Init` has to come first, because nearly everything reaches through
 * `services`, and `SetLevelInfo` has to precede the first vehicle. A death takes the vehicle off
 * the field, then updates the kill log and the frags, and only then asks for a verdict, which
 * derived modes base on who is left. The count of bots drawn toward the player is shared by target
 * choice and death handling.
 */
#include "match/modes/game_mode_base.h"

#include "contracts/global_stats.h"
#include "contracts/names.h"
#include "contracts/screens.h"
#include "garage/leagues/league_callbacks.h"
#include "match/bots/bot_controller.h"
#include "match/services/match_statistic_manager.h"
#include "match/services/players_manager.h"
#include "match/services/revive_manager.h"
#include "terrain/islands/ground_manager.h"
#include "vehicles/vehicle.h"

namespace game {
namespace {

/// How far above the water the player comes back when no island has room.
constexpr float airdropHeight = 30;

// Null when the vehicle has no controller or one of another kind, such as the player's.
BotController* BotOf(const Vehicle& vehicle) {
    return dynamic_cast<BotController*>(vehicle.controller);
}

} // namespace

Vehicle& GameModeBase::Player() const {
    return services->playerManager.Player();
}

const VehicleList& GameModeBase::FieldPlayers() const {
    return services->playerManager.FieldPlayers();
}

void GameModeBase::Announce(const Vehicle& veh, PlayerChangeState state) const {
    services->battleStateControllers.vehicleStateUiHandler.UpdatePlayerUiState(veh.uiPlayerInfo, state);
}

// Taking the field

void GameModeBase::SetLevelInfo(LevelInfo& info) {
    // The count starts afresh with each match, and the event is raised last so that its listeners
    // find the level in place.
    curBotZoneLimiter = 0;
    levelInfo = &info;
    OnGameModeStartEv.Raise();
}

void GameModeBase::OnPlayerCreated(Vehicle& veh, int botCount) {
    const Vec2 point = GetSpawnPoint();
    if (veh.isPlayer) {
        veh.OnLevelInit(point, *levelInfo->water);
    } else {
        veh.OnLevelInit(point, *levelInfo->water, services->namesManager.GetRandomName(),
                        std::to_string(botCount));
        veh.SetUpDifficult(Random().Int(levelInfo->botsMinDifficult, levelInfo->botsMaxDifficult),
                           services->leagueCallbacks.getLeagueBotSetup());
    }
    // The total is the bots and the player: 9 bots make 10.
    uiCallbacks->inGameCallbacks.onPlayerLoaded(static_cast<int>(FieldPlayers().size()),
                                                levelInfo->botsCount + 1);
    // Enlisting comes before the announcement, so the panel hears of a vehicle that already has
    // its side.
    Enlist(veh);
    Announce(veh, PlayerChangeState::Add);
}

Vec2 GameModeBase::GetSpawnPoint() {
    return levelInfo->GetRandomSpawnPoint();
}

Vec2 GameModeBase::GetRandomSpawnPoint() {
    const Vec2 water = levelInfo->water->Position();
    // A missing island and an island without room end alike: with the water at height -5 the
    // player comes back at height 25, straight above the water's position.
    Ground* island = services->groundManager.GetRespawnGround();
    const Vec2 point = island ? island->CreateRandomSpawnPoints(water.y) : Ground::noSpawnPoint;
    return point == Ground::noSpawnPoint ? water + Vec2{0, airdropHeight} : point;
}

// Whom a bot chases

IGroundedTarget* GameModeBase::GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer) {
    Vehicle& player = Player();
    // A bot that has just switched gets the player at once, whatever `ignorePlayer` says. Without
    // a switch the search below decides.
    if (CheckZoneDistance(vehicle))
        return &player;

    const VehicleList enemies = EnemiesOf(vehicle);
    // The player must be among the bot's enemies, so a bot is not forced onto a player of its own
    // side.
    if (Contains(enemies, player) && IsForcedOntoPlayer(vehicle))
        return &player;

    // The player is spared only while there is another enemy to chase. As the last enemy, the
    // player is a target again.
    const bool sparesPlayer = ignorePlayer && enemies.size() > 1;
    Vehicle* nearest = nullptr;
    float nearestDistance = engine::infinity;
    for (const Ref<Vehicle>& enemy : enemies) {
        const float distance = Distance(vehicle.Position(), enemy->Position());
        // The comparison is strict, so of two enemies at the same distance the first on the list
        // wins. With no enemies the result stays null.
        if (distance < nearestDistance && !(sparesPlayer && enemy->isPlayer)) {
            nearest = enemy.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool GameModeBase::IsForcedOntoPlayer(const Vehicle& vehicle) const {
    return vehicle.IsForceAimPlayer() &&
           Distance(vehicle.Position(), Player().Position()) < services->globalStats.forcePlayerAimDistance &&
           services->playerManager.CanTargetPlayer(vehicle);
}

/// Turns a few of the bots that have strayed far from the player back toward the action. True when this bot
/// has just joined them or left them.
bool GameModeBase::CheckZoneDistance(Vehicle& vehicle) {
    BotController* bot = BotOf(vehicle);
    if (!bot)
        return false;
    const GlobalStats& tuning = services->globalStats;
    const float distance = Distance(vehicle.Position(), Player().Position());
    const bool hasRoom = curBotZoneLimiter < settings.zoneBotLimiter;
    // Joining needs a free place as well as the distance; leaving depends on the larger distance
    // alone.
    const bool switches = bot->FollowingZone ? distance > tuning.groupToPlayerDistanceMax
                                             : distance > tuning.groupToPlayerDistance && hasRoom;
    if (switches) {
        // The flag and the count change together, which keeps the count equal to the number of
        // living bots that have the flag.
        bot->FollowingZone = !bot->FollowingZone;
        curBotZoneLimiter += bot->FollowingZone ? 1 : -1;
    }
    return switches;
}

void GameModeBase::CheckPlayerZoneOnDie(Vehicle& veh) {
    // Gives a dead bot's place to another. The exchange clears the flag, so one place cannot be
    // given back twice.
    if (BotController* bot = BotOf(veh); bot && std::exchange(bot->FollowingZone, false))
        --curBotZoneLimiter;
}

// Deaths

void GameModeBase::OnPlayerDie(Vehicle& veh) {
    // A vehicle that is no longer on the field is ignored, so a repeated report of one death does
    // not reach the log, the frags or the verdict again.
    if (!services->playerManager.ContainsPlayerCollection(veh))
        return;
    // This must precede the verdict: solo rules count the vehicles on the field and team rules the
    // living enemies, so a dead vehicle left on the lists would hold back a win.
    RemoveFromField(veh);
    services->battleStateControllers.killLogController.UpdateKillLog(veh);
    if (!veh.isPlayer)
        services->battleStateControllers.fragsController.CheckFrags(veh);
    CheckGameOver(veh);
}

void GameModeBase::RemoveFromField(Vehicle& veh) {
    services->playerManager.RemoveVehicleField(veh);
    CheckPlayerZoneOnDie(veh);
    Announce(veh, PlayerChangeState::Remove);
}

bool GameModeBase::CheckIsFrags(const Vehicle& victim) const {
    // A victim that nobody has damaged has no initiator and counts for no one.
    return victim.lastDamageInitiator && victim.lastDamageInitiator->id == Player().playerInfo->id;
}

void GameModeBase::CheckGameOver(Vehicle& veh) {
    // A bot's death leads to the mode's own check of the field. The player's death is settled
    // below without looking at who is left.
    if (!veh.isPlayer) {
        CheckGameOver();
        return;
    }
    services->analytic.SendEvent("PlayerDie", {{"DeathType", veh.isDrown ? "Drown" : "Rocket"}});
    InvokeGameOver(services->reviveManager.CanRevive ? GameOverType::Revive : GameOverType::Lose);
}

void GameModeBase::GiveUp() {
    if (Player().IsDead())
        return;
    // Cleared before the death, because the verdict on the player reads it: the result is then
    // `Lose` and not an offer to revive.
    services->reviveManager.CanRevive = false;
    Player().Die(true);
}

void GameModeBase::FillResults(MatchResults& results, int place, int kills, int placeCoins,
                               int placeCups) const {
    results.gameMode = settings.gameMode;
    results.kills = kills;
    results.placeCoins = placeCoins;
    // With 3 kills at 10 coins each and 50 coins for the place, the kills bring 30 and the total
    // is 80. Cups for the place and for the kills stay separate.
    results.killCoins = kills * settings.coinsPerKill;
    results.totalReward = results.placeCoins + results.killCoins;
    results.cupsReward = {placeCups, kills * settings.cupsPerKill};
    results.eventParams = {{"place", place},
                           {"Kills", kills},
                           {"time", static_cast<int>(services->matchStatisticManager.MatchTime())},
                           {"game_mode", std::string(NameOf(settings.gameMode))}};
}

} // namespace game
