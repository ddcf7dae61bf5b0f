#pragma once

#include "contracts/game_mode.h"

#include <memory>

namespace engine {
class Collider;
}

namespace game {

struct ColorSet {
    /// Of the body and of a rocket's flame.
    Color mainColor;
    /// Of the body's trim, the gun and the rockets.
    Color extraColor;
    Color gradientColor;

    bool operator==(const ColorSet&) const = default;
};

using ColliderList = std::vector<Ref<engine::Collider>>;

/// Who a vehicle is. Its shots carry this record, and may outlive the vehicle.
struct PlayerInfo {
    std::string nickname;
    /// A bot's spawn number.
    std::string id;
    TeamType teamType = TeamType::None;
    bool isPlayer = false;
    /// The vehicle's own colliders, which its projectiles pass through.
    ColliderList ignoreCols;
    ColorSet colorSet;
};

using PlayerInfoPtr = std::shared_ptr<PlayerInfo>;

} // namespace game
