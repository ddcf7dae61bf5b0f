#include "scenes/world/pitch.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "match/football/football_gate.h"
#include "match/level/level.h"
#include "scenes/terrain/island_template.h"
#include "scenes/world/bands.h"
#include "terrain/polygon/terrain_2d.h"

#include <algorithm>

namespace game {
namespace {

namespace Trov = Mirthwell::Dll::Trov;

// A goal that opens to the right, with the foot of its post at the origin.
constexpr Vec2 goalPivot{0.91f, 0.04f};
/// Begins so far behind the post that most of the ball has crossed the line when it counts.
constexpr Rect goalTrigger{{-7, -1}, {-2, 9}};
constexpr Color redGoal = Color::Hex(0xff4d52);
constexpr Color blueGoal = Color::Hex(0x2f8cff);
constexpr float buntingHeight = 10.5f;

FootBallGate& BuildGoal(Node& parent, const PitchSide& side, Vec2 kickOff) {
    const float facing = kickOff.x > side.goal.x ? 1 : -1;
    const Color color = side.team == TeamType::Red ? redGoal : blueGoal;
    Node& goal = parent.AddChild("goal").SetLocalPosition(side.goal);
    Node& frame = goal.AddChild("frame").SetLocalScale({facing, 1});
    const auto addPart = [&](Picture picture, engine::Sorting sorting, Color tint) {
        frame.Add<engine::SpriteRenderer>(picture, sorting, tint).pivot = goalPivot;
    };
    addPart("worlds/shared/goal_back", {sorting::props}, color);
    addPart("worlds/shared/goal_net", {sorting::props, 1}, {});
    addPart("worlds/shared/goal_post", {sorting::effects, -1}, color);

    goal.SetLayer(layers::goal);
    auto& trigger = goal.Add<engine::BoxCollider>(goalTrigger.Size(), engine::ColliderDef{.isTrigger = true},
                                                  goalTrigger.Center() * Vec2{facing, 1});
    return goal.Add<FootBallGate>(trigger, side.team);
}

/// Swags of flags from goal to goal. The outer ones end out of sight, behind the walls.
void BuildBunting(Node& parent, const Pitch& pitch) {
    const Picture swag = "worlds/shared/bunting";
    const Vec2 from = pitch.sides.front().goal;
    const Vec2 to = pitch.sides.back().goal;
    const float width = WorldSize(swag).x;
    const int count = static_cast<int>(std::ceil(Distance(from, to) / width));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{(i - (count - 1) / 2.f) * width, buntingHeight};
        parent.AddChild("bunting")
            .SetLocalPosition(Lerp(from, to, 0.5f) + offset)
            .Add<engine::SpriteRenderer>(swag, engine::Sorting{sorting::farScenery});
    }
}

bool HasPoint(const Trov::Polygon& outline, Vec2 point) {
    return std::ranges::find(outline, point) != outline.end();
}

/// The points of `outline` from `start` on, up to but not including the next one that `other` has too.
Trov::Polygon RunToJoint(Trov::Polygon outline, Vec2 start, const Trov::Polygon& other) {
    std::ranges::rotate(outline, std::ranges::find(outline, start));
    const auto isShared = [&](Vec2 point) { return HasPoint(other, point); };
    outline.erase(std::find_if(outline.begin() + 1, outline.end(), isShared), outline.end());
    return outline;
}

/// The outside and the inside of the rock, each with the ground on its left.
std::vector<Trov::Polygon> SurfacesOf(const Trov::Polygon& floor, const Trov::Polygon& roof) {
    std::vector<Trov::Polygon> surfaces;
    for (std::size_t i = 0; i < floor.size(); ++i) {
        const bool leavesJoint = HasPoint(roof, floor[i]) && !HasPoint(roof, floor[(i + 1) % floor.size()]);
        if (!leavesJoint)
            continue;
        Trov::Polygon& surface = surfaces.emplace_back(RunToJoint(floor, floor[i], roof));
        const Trov::Polygon back = RunToJoint(roof, floor[(i + surface.size()) % floor.size()], floor);
        surface.insert(surface.end(), back.begin(), back.end());
    }
    return surfaces;
}

} // namespace

std::unique_ptr<FootballLevelInfo> BuildPitch(Node& root, const Pitch& pitch) {
    auto info = std::make_unique<FootballLevelInfo>();
    BuildBunting(root, pitch);
    root.AddChild("centre_circle")
        .SetLocalPosition(pitch.kickOff)
        .Add<engine::SpriteRenderer>("worlds/shared/centre_circle", engine::Sorting{sorting::farScenery});
    info->ballPosition = &root.AddChild("kick_off").SetLocalPosition(pitch.kickOff);
    for (const PitchSide& side : pitch.sides) {
        const bool isRed = side.team == TeamType::Red;
        info->gates.push_back(&BuildGoal(root, side, pitch.kickOff));
        (isRed ? info->spawnPointsRed : info->spawnPointsBlue) = side.spawnPoints;
        (isRed ? info->redBallPoint : info->blueBallPoint) = side.ballPoint;
    }
    return info;
}

void HideJoints(Node& floor, Node& roof, Picture edge) {
    const auto outlineOf = [](Node& island) { return island.Get<Trov::Terrain2D>()->Positions(); };
    const std::vector<Trov::Polygon> surfaces = SurfacesOf(outlineOf(floor), outlineOf(roof));
    if (surfaces.empty())
        return;
    // An island's last material is that of its own strip.
    for (Node* island : {&floor, &roof})
        island->Get<engine::MeshRenderer>()->materials.pop_back();
    for (const Trov::Polygon& surface : surfaces)
        BuildEdgeStrip(*floor.Parent(), surface, edge);
}

} // namespace game
