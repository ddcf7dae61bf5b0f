#pragma once

#include "match/services/frags_controller.h"
#include "match/services/kill_log_controller.h"
#include "match/services/vehicle_state_ui_handler.h"

namespace game {

/// The three services through which the rules report to the in-battle panel. Passed by value.
struct BattleStateControllers {
    KillLogController& killLogController;
    FragsController& fragsController;
    VehicleStateUiHandler& vehicleStateUiHandler;
};

} // namespace game
