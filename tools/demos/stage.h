#pragma once

#include "contracts/progress.h"
#include "demos/demos.h"
#include "engine/render/camera.h"
#include "scenes/world/world.h"

// What the demos' scenes have in common.
namespace demos {

/// A camera on the origin, and one league's sky and sea.
struct Stage {
    static constexpr float seaLevel = -8;

    Stage(Node& root, LeagueType league);

    /// A diggable island with a gently rolling top at about that point.
    void AddIsland(Vec2 top, Vec2 size) const;

    Node& root;
    World world;
    engine::Camera& camera;
    Node& sea;
};

/// The outline of such an island round the origin.
std::vector<Vec2> IslandOutline(Vec2 size);
/// Of all polygon ground together.
float GroundArea();
/// Brings a body that has sunk in the sea back to where it is now.
void RescueFromSea(Node& body);

void AddCaption(Node& root, const std::string& title, const std::string& controls);

} // namespace demos
