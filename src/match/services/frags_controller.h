#pragma once

#include "contracts/weapons.h"
#include "vehicles/ui_player_info.h"

namespace game {

struct GlobalStats;

/// Counts the player's kills in the current match, and names the kind of each.
class FragsController {
public:
    explicit FragsController(const GlobalStats& globalStats) : globalStats(globalStats) {}

    /// Starts the count anew.
    void SetMatchData(Vehicle& playerVehicle, IGameMode& mode);
    /// For every bot that dies.
    void CheckFrags(const Vehicle& victim);

    int frags = 0;
    /// With the victim and the new count.
    Event<KillType, const UIPlayerInfoPtr&, int> OnFrag;

private:
    KillType KindOfKill(const Vehicle& victim) const;

    const GlobalStats& globalStats;
    Vehicle* player = nullptr;
    IGameMode* gameMode = nullptr;
};

} // namespace game
