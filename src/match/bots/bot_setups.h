#pragma once

#include "contracts/bots.h"

namespace game {

/// What makes one bot the way it is: the designer's values (assets/data/bots.json), those of the player's
/// division, and those that follow from its own difficulty.
struct BotSetups {
    void SetLeagueBotSetup(const LeagueBotSetup& setup) { leagueBotSetup = setup; }
    /// For a difficulty from 0 to 10.
    void RecalculateDifficultValues(int d);

    /// A target this close is followed, by a bot that has just noticed it and by any.
    float detectDistanceMin = 0;
    float detectDistanceMax = 0;
    /// An attack begins within the first and ends beyond the second.
    float minAttackDistance = 0;
    float maxAttackDistance = 0;
    /// How steeply the bot may fire toward its own underside, as a cosine. The second holds when its own
    /// island is in the way within `attacksameGroundDistance`.
    float dotGroundLimiterMin = 0;
    float dotGroundLimiterMax = 0;
    float attacksameGroundDistance = 0;
    float rotateSpeedCanon = 0;

    /// The heights above the water at which an escape begins and ends.
    float minWaterAttention = 0;
    float maxWaterAttention = 0;
    /// This close to its island's top the bot has arrived.
    float heightPointDistance = 0;
    /// How far ahead it minds its landing.
    float flygroundDistance = 15;

    // Ranges of seconds.

    /// From the start until the first aimed shot.
    float minIgnoreFireTime = 2, maxIgnoreFireTime = 5;
    /// Between two choices of direction.
    float minUpdatetime = 3, maxUpdateTime = 5;
    /// Between two leaps to another island.
    float minTimeCahngeIsland = 0, maxTimeChangeIsland = 0;
    /// Between two errors of aim.
    float randomTimeToChangeOffsetMin = 0, randomTimeToChangeOffsetMax = 0;

    /// The seconds between two rolls for sparing the player, and for hunting the player.
    float refreshAimCheckTime = 0;
    float timeForcePlayer = 5;

    LeagueBotSetup leagueBotSetup{};

    // From the difficulty.

    int difficult = 0;
    /// The bot looks for another island, or stops to shoot, when a roll from 0 to 9 exceeds these.
    float chanceToChangeIsland = 0;
    float changeToStay = 0;
    /// The seconds in the air before it tries to save itself.
    float maxIgnoreJumpTime = 0;
    /// The farthest that its aim strays from the target.
    float missCoef = 0;
};

} // namespace game
