#pragma once

#include "vehicles/parts/car_part.h"

// The looks of the parts of data/part_art.json, by id. A template comes with its type and name, and without
// stats. An unknown id is an `AssetError`.
namespace game {

/// Where a body carries a wheel, in world units, and how large.
struct WheelAnchor {
    Vec2 position;
    float scale;
};

std::vector<WheelAnchor> WheelAnchorsOf(const std::string& bodyId);

CarPartTemplate MakeBodyTemplate(const std::string& id);
CarPartTemplate MakeWheelTemplate(const std::string& id);
CarPartTemplate MakeCanonTemplate(const std::string& id);

} // namespace game
