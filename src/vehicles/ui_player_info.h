#pragma once

#include "vehicles/player_info.h"
#include "vehicles/stats.h"

namespace game {

/// What the in-battle panel knows of one vehicle in one match.
struct UIPlayerInfo {
    void UpdatePlayerInfo(StatsPtr cur, StatsPtr max) {
        curPlayerStats = std::move(cur);
        maxStats = std::move(max);
    }

    Ref<Node> vehiclePose;
    PlayerInfoPtr playerInfo;
    StatsPtr curPlayerStats;
    StatsPtr maxStats;
};

using UIPlayerInfoPtr = std::shared_ptr<UIPlayerInfo>;

} // namespace game
