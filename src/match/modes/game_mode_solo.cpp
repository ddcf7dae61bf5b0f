/*
 * Settles a match in which every other vehicle is an enemy. The length of the field list gives
 * both the victory and the player's place, so results have to be created while that list still
 * shows the end of the match and the level is still set. The tutorial reuses these results but
 * judges deaths by its own rule and drops the cups.
 */
#include "match/modes/game_mode_solo.h"

#include "garage/shop/skin_manager.h"
#include "match/services/match_statistic_manager.h"
#include "terrain/islands/level_info.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/projectile.h"

#include <algorithm>

namespace game {
namespace {

/// The share of a shot's damage at the centre of its blast. It falls by 1 toward the edge.
constexpr float centreDamageFactor = 1.1f;

constexpr int podiumPlaces = 3;
/// The cups for the first place off the podium, and for the worst.
constexpr int fourthPlaceCups = -2;
// A floor under the loss, however far down the place is.
constexpr int leastCups = -10;

} // namespace

void GameModeSolo::Enlist(Vehicle& veh) {
    if (veh.isPlayer)
        veh.SetColor(services->skinManager.GetPlayerColor());
    veh.playerInfo->teamType = TeamType::None;
}

VehicleList GameModeSolo::EnemiesOf(const Vehicle& veh) const {
    VehicleList others = FieldPlayers();
    // The vehicle is removed from a copy. Left in, it would be its own nearest enemy at distance
    // 0.
    std::erase(others, &veh);
    return others;
}

float GameModeSolo::CalculateDamage(const IProjectile& rocket, float dist, float bulletRadius, int i) const {
    const FireInfo& shot = rocket.GetFireInfo();
    // A shot does not hurt the one who fired it.
    if (shot.playerInfo->id == FieldPlayers().at(i)->playerInfo->id)
        return 0;
    // With a radius of 5 and 100 damage, a hit at distance 0 costs 110, at 2.5 it costs 60 and at
    // the edge 10.
    return (centreDamageFactor - dist / bulletRadius) * shot.dmg;
}

void GameModeSolo::CheckGameOver() {
    const bool isAlone = FieldPlayers().size() == 1;
    if (isAlone)
        Log::Info("WIIIN");
    // The event is raised in either case, with `None` while the match goes on.
    InvokeGameOver(isAlone ? GameOverType::Win : GameOverType::None);
}

MatchResultsPtr GameModeSolo::CreateResults(bool winner) {
    return std::make_shared<SoloMatchResult>(SoloResults(winner));
}

SoloMatchResult GameModeSolo::SoloResults(bool winner) const {
    // With 4 vehicles left out of 10, a loser takes place 5 and is paid for the 5 below. A winner,
    // alone on the field, takes place 1.
    SoloMatchResult results;
    // A loser has left the field already.
    results.place = static_cast<int>(FieldPlayers().size()) + (winner ? 0 : 1);
    results.playersCount = levelInfo->botsCount + 1;
    results.needToShowWinlabel = results.place <= podiumPlaces;
    FillResults(results, results.place, Frags(),
                rewards.coinsPerPlace * (results.playersCount - results.place), CupsForPlace(results.place));

    // The top-up goes to the place coins, so the parts still add up: 30 for the place and 20 for
    // kills under a minimum of 100 become 80 and 20.
    if (services->matchStatisticManager.IsFirstMatch() && results.totalReward < rewards.capMaxCoins) {
        results.totalReward = rewards.capMaxCoins;
        results.placeCoins = results.totalReward - results.killCoins;
    }
    services->analytic.SendEvent("player_place", {{"place", results.place}});
    return results;
}

int GameModeSolo::CupsForPlace(int place) const {
    const int podiumCups[podiumPlaces] = {rewards.firstCupReward, rewards.secondCupsReward,
                                          rewards.thirdCupsReward};
    if (place <= podiumPlaces)
        return podiumCups[place - 1];
    // With a step of -3, place 4 gives -2, place 5 gives -5, place 6 gives -8, and place 7 stops
    // at -10 instead of -11.
    return std::max(fourthPlaceCups + (place - podiumPlaces - 1) * rewards.cupsLoseIteration, leastCups);
}

void GameModeTutorial::CheckGameOver(Vehicle& veh) {
    // The player's death is a loss at once, so no revive is offered. After a bot's death nothing
    // is raised unless the player is the one left alive.
    if (veh.isPlayer) {
        InvokeGameOver(GameOverType::Lose);
    } else if (FieldPlayers().size() == 1 && !Player().IsDead()) {
        services->analytic.SendEvent("tutorial_complete", {});
        InvokeGameOver(GameOverType::Win);
    }
}

MatchResultsPtr GameModeTutorial::CreateResults(bool winner) {
    auto results = std::make_shared<SoloMatchResult>(SoloResults(winner));
    // The shared results include cups, so they are cleared afterwards. The coins stay.
    results->cupsReward = {};
    return results;
}

} // namespace game
