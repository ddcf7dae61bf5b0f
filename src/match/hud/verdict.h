#pragma once

#include "contracts/match_results.h"

namespace game {

/// Whether the player came first, or their side won.
inline bool IsVictory(const MatchResults& results) {
    if (const auto* team = dynamic_cast<const TeamMatchResult*>(&results))
        return team->isWin;
    if (results.gameMode == GameMode::TUTORIAL)
        return results.needToShowWinlabel;
    return dynamic_cast<const SoloMatchResult&>(results).place == 1;
}

} // namespace game
