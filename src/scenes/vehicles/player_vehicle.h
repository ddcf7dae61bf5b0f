#pragma once

#include "vehicles/camer_follow_controller.h"
#include "vehicles/player_controller.h"
#include "vehicles/skills/player_skill_container.h"
#include "vehicles/vehicle.h"

namespace game {

struct PlayerVehicle {
    Vehicle& vehicle;
    /// Its `controls` has the sticks.
    PlayerController& controller;
    PlayerSkillContainer& skills;
};

/// The sticks go behind everything else in `sticksParent`, a widget that fills the screen and is shown during
/// matches only.
PlayerVehicle BuildPlayerVehicle(Node& world, Node& sticksParent);

/// The main camera.
CamerFollowController& BuildFollowCamera(Node& world, Node& target);

} // namespace game
