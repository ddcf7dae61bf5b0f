#pragma once

#include "engine/render/picture.h"
#include "terrain/islands/ground.h"
#include "terrain/islands/shovel_behaviour.h"
#include "terrain/polygon/core.h"

namespace game {

/// The sampling and spawn settings of data/terrain.json.
Ground::Settings DefaultGroundSettings();

struct IslandDef {
    /// In the parent's space, in either winding, without a repeated closing point.
    std::vector<Vec2> outline;
    /// Repeats in both directions, at its own size.
    Picture fill;
    /// Repeats along the outline, with its top to the outside. Its height is the strip's width.
    Picture edge;
    bool canBeDug = true;
    Ground::Settings ground = DefaultGroundSettings();
};

/// An island on the ground layer, solid and sampled at once. Parts that split off it are islands like it.
Ground& BuildIsland(Node& parent, const IslandDef& def);

/// An island's edge strip alone, along an outline that has the ground on its left. It lies over all islands.
void BuildEdgeStrip(Node& parent, const std::vector<Vec2>& outline, Picture edge);

struct Digging {
    Mirthwell::Dll::Trov::Core& core;
    ShovelBehaviour& shovel;
};

/// The terrain registry and the digging service. Build them before any island starts.
Digging BuildDigging(Node& parent);

} // namespace game
