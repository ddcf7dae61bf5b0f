#pragma once

#include "vehicles/parts/car_part.h"

// The looks of the parts of data/part_art.json, by id. A template comes with its type and name, and without
// stats. An unknown id is an `AssetError`.
namespace game {

CarPartTemplate MakeBodyTemplate(const std::string& id);
CarPartTemplate MakeWheelTemplate(const std::string& id);
CarPartTemplate MakeCanonTemplate(const std::string& id);

} // namespace game
