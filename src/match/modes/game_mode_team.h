#pragma once

#include "match/modes/game_mode_base.h"

#include <map>

namespace game {

/// The colours of `Red` and of `Blue`.
using TeamSets = std::map<TeamType, ColorSet>;

struct TeamRewards {
    int winCups = 0;
    int loseCups = 0;
    /// For a win and for a loss.
    int aliveCoins = 0;
    int deadCoins = 0;
};

/// `Blue` for `Red`, and `Red` for any other.
constexpr TeamType Opponent(TeamType team) {
    return team == TeamType::Red ? TeamType::Blue : TeamType::Red;
}

/// Red against blue, without friendly fire. Vehicles join the two sides in turn, the player first. The player
/// wins when no enemy is left, and loses by dying, however the team stands.
class GameModeTeam : public GameModeBase {
public:
    GameModeTeam(const GameModeSettings& settings, const TeamRewards& rewards, TeamSets teamSets)
        : GameModeBase(settings), rewards(rewards), teamSets(std::move(teamSets)) {}

    void SetLevelInfo(LevelInfo& info) override;
    void OnRevive(Vehicle& veh) override;
    using GameModeBase::CheckGameOver;
    void CheckGameOver() override;
    MatchResultsPtr CreateResults(bool winner) override;

    TeamType GetPlayerTeam() const override;
    bool CheckIsFrags(const Vehicle& victim) const override;
    float CalculateDamage(const IProjectile& rocket, float dist, float bulletRadius, int i) const override;

protected:
    void RemoveFromField(Vehicle& veh) override;
    /// A draw is a loss that costs no cups.
    TeamMatchResult TeamResults(bool winner, int kills, bool isDraw) const;

    TeamType playerTeam = TeamType::Blue;
    TeamType enemyTeam = TeamType::Red;
    /// The side that the next vehicle joins.
    TeamType curTeam = TeamType::Blue;

private:
    void Enlist(Vehicle& veh) override;
    VehicleList EnemiesOf(const Vehicle& veh) const override;

    TeamRewards rewards;
    TeamSets teamSets;
    /// The living.
    std::map<TeamType, VehicleList> teams;
};

} // namespace game
