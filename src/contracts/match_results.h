#pragma once

#include "contracts/analytics.h"
#include "contracts/game_mode.h"

namespace game {

/// What a rewarded ad after the match multiplies its gold by.
inline constexpr int adRewardMultiplier = 3;

struct CupsReward {
    CupsReward() = default;
    CupsReward(int rewardCups, int killCups)
        : killCups(killCups), rewardCups(rewardCups), totalCups(rewardCups + killCups) {}

    int killCups = 0;
    int rewardCups = 0;
    int totalCups = 0;
};

struct MatchResults {
    virtual ~MatchResults() = default;

    /// In football, the goals of the player's team.
    int kills = 0;
    int placeCoins = 0;
    int killCoins = 0;
    int totalReward = 0;
    GameMode gameMode = GameMode::SOLO;
    bool needToShowWinlabel = false;
    CupsReward cupsReward;
    /// Added to the "level_finish" event.
    AnalyticParams eventParams;
};

/// Of a solo or tutorial match.
struct SoloMatchResult : MatchResults {
    int place = 1;
    int playersCount = 0;
};

/// Of a team or football match.
struct TeamMatchResult : MatchResults {
    /// The player's team.
    TeamType teamType = TeamType::None;
    bool isWin = false;
};

/// Shared, because the end screen keeps the results after the match has let go of them.
using MatchResultsPtr = std::shared_ptr<const MatchResults>;
/// The results, and whether the player won.
using GameOverEvent = Event<const MatchResultsPtr&, bool>;

} // namespace game
