#pragma once

#include "match/modes/game_mode_base.h"

namespace game {

struct SoloRewards {
    /// For each vehicle that the player outlived.
    int coinsPerPlace = 0;
    int firstCupReward = 0;
    int secondCupsReward = 0;
    int thirdCupsReward = 0;
    /// Added for each place below the fourth, so not above 0.
    int cupsLoseIteration = 0;
    /// The least that the very first match pays.
    int capMaxCoins = 0;
};

/// Everyone against everyone: the last vehicle on the field wins.
class GameModeSolo : public GameModeBase {
public:
    GameModeSolo(const GameModeSettings& settings, const SoloRewards& rewards)
        : GameModeBase(settings), rewards(rewards) {}

    using GameModeBase::CheckGameOver;
    void CheckGameOver() override;
    MatchResultsPtr CreateResults(bool winner) override;

    TeamType GetPlayerTeam() const override { return TeamType::None; }
    float CalculateDamage(const IProjectile& rocket, float dist, float bulletRadius, int i) const override;

protected:
    SoloMatchResult SoloResults(bool winner) const;

private:
    void Enlist(Vehicle& veh) override;
    VehicleList EnemiesOf(const Vehicle& veh) const override;
    int CupsForPlace(int place) const;

    SoloRewards rewards;
};

/// The first match: solo rules without a revive and without cups.
class GameModeTutorial : public GameModeSolo {
public:
    using GameModeSolo::GameModeSolo;

    using GameModeSolo::CheckGameOver;
    MatchResultsPtr CreateResults(bool winner) override;

private:
    void CheckGameOver(Vehicle& veh) override;
};

} // namespace game
