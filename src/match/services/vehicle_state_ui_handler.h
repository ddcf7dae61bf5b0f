#pragma once

#include "vehicles/ui_player_info.h"

namespace game {

enum class PlayerChangeState { Add, Remove, ChangeHp };

/// Tells the panels when a vehicle appears, disappears or changes its health.
class VehicleStateUiHandler {
public:
    void UpdatePlayerUiState(const UIPlayerInfoPtr& info, PlayerChangeState state) const {
        updatePlayerInfo.Raise(info, state);
    }

    Event<const UIPlayerInfoPtr&, PlayerChangeState> updatePlayerInfo;
};

} // namespace game
