#pragma once

#include "contracts/match_results.h"

namespace game {

/// Whether the player came first, or their side won.
inline bool IsVictory(const MatchResults& results) {
    if (const auto* team = dynamic_cast<const TeamMatchResult*>(&results))
        return team->isWin;
    return results.needToShowWinlabel && dynamic_cast<const SoloMatchResult&>(results).place == 1;
}

} // namespace game
