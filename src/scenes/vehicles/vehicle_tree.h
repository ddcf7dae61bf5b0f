#pragma once

#include "vehicles/controller.h"
#include "vehicles/vehicle.h"

namespace game {

/// A vehicle's objects, ready for a `Controller` and a `Vehicle` to be added to `node`.
struct VehicleTree {
    Node& node;
    VehicleRig vehicle;
    ControllerRig controller;
};

/// What the player and the bots have in common: body, part holders, gun, shield and sounds.
VehicleTree BuildVehicleTree(Node& parent, bool isPlayer);

} // namespace game
