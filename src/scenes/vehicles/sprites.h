#pragma once

#include "contracts/common.h"
#include "contracts/layers.h"
#include "engine/render/sprite_renderer.h"

// What the builders of vehicles and projectiles share.
namespace game {

inline constexpr auto vehiclesFile = "data/vehicles.json";
inline constexpr auto projectilesFile = "data/projectiles.json";

/// Every piece of every vehicle sorts alike, so the tree's order decides and each vehicle is drawn whole.
inline constexpr engine::Sorting vehicleSorting{sorting::vehicles, 0};

/// A picture on a new child.
inline engine::SpriteRenderer& AddSprite(Node& parent, std::string name, Picture picture,
                                         engine::Sorting order, Color color = {}) {
    return parent.AddChild(std::move(name)).Add<engine::SpriteRenderer>(picture, order, color);
}

/// Makes a node swell and shrink by `amount` of its size, for as long as it is active.
void Pulse(Node& node, Vec2 amount, float period);

} // namespace game
