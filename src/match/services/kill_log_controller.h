#pragma once

#include "vehicles/player_info.h"

namespace game {

class Vehicle;

/// Tells the kill feed who killed whom.
class KillLogController {
public:
    void UpdateKillLog(const Vehicle& victim) const;

    /// The killer, who is null when nobody gets the credit, and the victim.
    Event<const PlayerInfoPtr&, const PlayerInfoPtr&> ShowKillLog;
};

} // namespace game
