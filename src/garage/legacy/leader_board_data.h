#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

#include <string>
#include <vector>

namespace Quorvane::FakeLeaderboard::Src {

struct PlayerInfo {
    engine::Picture Country;
    std::string Username;
};

/// The designer's values for the rank pop-up.
struct LeaderBoardData {
    /// Nameless or flagless where there is nothing to draw from.
    std::vector<PlayerInfo> RandomPlayers(std::size_t count) const;
    int RandomInitialRank() const;

    std::string playerName;
    /// One name a line.
    std::string usernamesText;
    std::vector<engine::Picture> countries;
    std::string popupTitle;
    engine::Picture rankUpSprite;
    engine::Color rankUpColor;
    engine::Picture rankDownSprite;
    engine::Color rankDownColor;
    float rankCounterAnimationDuration = 0;
    float popupAppearDuration = 0;
    float popupDisappearDuration = 0;
    int minInitialRankPosition = 1;
    int maxInitialRankPosition = 1;
};

} // namespace Quorvane::FakeLeaderboard::Src
