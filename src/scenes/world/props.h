#pragma once

#include "scenes/world/world.h"
#include "terrain/islands/prop_object.h"

namespace game {

/// A picture that stands on its node, behind the ground so that its foot is hidden.
engine::SpriteRenderer& AddStandingSprite(Node& node, Picture picture);

/// One template for each of the world's props, in the same order.
std::vector<PropTemplate> PropTemplates(const World& world);

} // namespace game
