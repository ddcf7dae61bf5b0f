/*
 * Plays two sides against each other, keeping a list of the living for each beside the common
 * field list. `SetLevelInfo` draws the player's side and empties both lists. Vehicles then join in
 * turn, starting with that side, so the player has to be created first. Deaths and revives keep
 * the lists up to date, and the enemy list decides the win.
 */
#include "match/modes/game_mode_team.h"

#include "vehicles/vehicle.h"
#include "vehicles/weapons/projectile.h"

namespace game {
namespace {

constexpr int blueMatchesInTen = 6;

} // namespace

void GameModeTeam::SetLevelInfo(LevelInfo& info) {
    // Draws of 0 to 5 make the player blue, the rest red.
    curTeam = playerTeam = Random().Int(0, 10) < blueMatchesInTen ? TeamType::Blue : TeamType::Red;
    enemyTeam = Opponent(playerTeam);
    // Both keys are created here, because the later lookups with `at` throw on a missing one. The
    // base call comes last, since it raises the start event.
    teams = {{TeamType::Red, {}}, {TeamType::Blue, {}}};
    GameModeBase::SetLevelInfo(info);
}

void GameModeTeam::Enlist(Vehicle& veh) {
    veh.SetTeam(curTeam, teamSets.at(curTeam));
    teams.at(curTeam).emplace_back(&veh);
    curTeam = Opponent(curTeam);
}

void GameModeTeam::RemoveFromField(Vehicle& veh) {
    // The side's list is updated along with the field list, or a dead enemy would still be chased
    // and would block the win.
    std::erase(teams.at(veh.playerInfo->teamType), &veh);
    GameModeBase::RemoveFromField(veh);
}

void GameModeTeam::OnRevive(Vehicle& veh) {
    // Death took the vehicle off its side's list. Until it is back there, the other side's bots do
    // not see it as an enemy.
    teams.at(veh.playerInfo->teamType).emplace_back(&veh);
}

TeamType GameModeTeam::GetPlayerTeam() const {
    return Player().playerInfo->teamType;
}

VehicleList GameModeTeam::EnemiesOf(const Vehicle& veh) const {
    return teams.at(Opponent(veh.playerInfo->teamType));
}

float GameModeTeam::CalculateDamage(const IProjectile& rocket, float dist, float bulletRadius, int i) const {
    const FireInfo& shot = rocket.GetFireInfo();
    // Comparing sides spares the shooter as well as the teammates.
    if (shot.playerInfo->teamType == FieldPlayers().at(i)->playerInfo->teamType)
        return 0;
    // With a radius of 5 and 100 damage, distance 2.5 costs 50 and the edge nothing.
    return (1 - dist / bulletRadius) * shot.dmg;
}

bool GameModeTeam::CheckIsFrags(const Vehicle& victim) const {
    // Destroying a teammate earns the player no frag.
    return GameModeBase::CheckIsFrags(victim) && victim.playerInfo->teamType != GetPlayerTeam();
}

void GameModeTeam::CheckGameOver() {
    InvokeGameOver(teams.at(enemyTeam).empty() ? GameOverType::Win : GameOverType::None);
}

MatchResultsPtr GameModeTeam::CreateResults(bool winner) {
    auto results = std::make_shared<TeamMatchResult>(TeamResults(winner, Frags(), false));
    results->needToShowWinlabel = winner;
    return results;
}

TeamMatchResult GameModeTeam::TeamResults(bool winner, int kills, bool isDraw) const {
    TeamMatchResult results;
    results.teamType = playerTeam;
    results.isWin = winner;
    // A draw passed with `winner` false still pays the coins of a loss, but its cups are set to 0
    // below.
    const int cups = winner ? rewards.winCups : rewards.loseCups;
    FillResults(results, winner ? 1 : 0, kills, winner ? rewards.aliveCoins : rewards.deadCoins,
                isDraw ? 0 : cups);
    return results;
}

} // namespace game
