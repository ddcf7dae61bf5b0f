/*
 * Times digging and physics around islands, from the bare polygon cut to whole frames. The two
 * subtraction benchmarks take the same shovel out of the same outline, once with
 * Algorithm::TryGetShapes and once with Clipper, so their results can be compared directly. The
 * other two build islands in a scene on a simulated platform and step it with RunFrame. The
 * outlines are computed, not random, so each run meets the same shapes.
 */
#include "../tests/support/clipper_reference.h"
#include "contracts/layers.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/simulated_platform.h"
#include "scenes/terrain/island_template.h"
#include "terrain/polygon/algorithm.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using namespace Mirthwell::Dll::Trov;

/// A wavy ellipse, 40 by 18.
Polygon IslandOutline(int points) {
    Polygon outline = Polygons::Regular(1, points);
    // Multiplying the angle by 7 puts seven waves around the outline, each moving it by up to 8
    // percent, a factor between 0.92 and 1.08. The angle is read before the point is stretched.
    for (Vec2& point : outline)
        point *= Vec2{20, 9} * (1 + 0.08f * DirectionOf(7 * AngleOf(point)).y);
    return outline;
}

Polygon ShovelAt(Vec2 center) {
    Polygon shovel = Polygons::Transformed(Polygons::Regular(2.5f, 16), {.origin = center});
    // Makes the shovel run the other way round than the island, whose outline comes from the same
    // Regular() and is not reversed.
    Polygons::Reverse(shovel);
    return shovel;
}

Ground& AddIsland(Vec2 position) {
    return BuildIsland(engine::SceneRoot().AddChild("place").SetLocalPosition(position),
                       {IslandOutline(200), "worlds/meadow/fill", "worlds/meadow/edge"});
}

void SubtractionOurs(benchmark::State& state) {
    const Polygon island = IslandOutline(128);
    // Centred on a point of the outline, so the shovel bites into the edge and does not punch a
    // hole inside.
    Polygon shovel = ShovelAt(island[40]);
    for (auto _ : state) {
        std::vector<Polygon> shapes;
        benchmark::DoNotOptimize(Algorithm::TryGetShapes(shapes, island, shovel, 5));
    }
}
BENCHMARK(SubtractionOurs)->Unit(benchmark::kMicrosecond);

void SubtractionClipper(benchmark::State& state) {
    const Polygon outline = IslandOutline(128);
    // Converted before the loop, so that only the cut itself is timed and not the change of
    // format.
    const ClipperLib::Path island = test::ToClipper(outline), shovel = test::ToClipper(ShovelAt(outline[40]));
    for (auto _ : state)
        benchmark::DoNotOptimize(test::ClipperDifference(island, shovel));
}
BENCHMARK(SubtractionClipper)->Unit(benchmark::kMicrosecond);

/// The cut, the new mesh, the new samples, and the frame in which the physics takes over the new outline.
void WholeDig(benchmark::State& state) {
    engine::SimulatedPlatform platform;
    engine::Engine runtime(platform);
    Core& core = BuildDigging(engine::SceneRoot()).core;
    for (auto _ : state) {
        // Each pass digs into an untouched island. Building it is not timed, and the extra frame
        // lets the engine take it in before the clock runs again.
        state.PauseTiming();
        Ground& ground = AddIsland({0, 0});
        runtime.RunFrame();
        state.ResumeTiming();

        core.Dig(ShovelAt(ground.HigherPoint().point));
        ground.OnGroundHit();
        runtime.RunFrame();

        state.PauseTiming();
        // Removes the island, so the next pass does not dig and simulate among the leftovers of
        // this one.
        ground.GetNode().Parent()->Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(WholeDig)->Unit(benchmark::kMicrosecond);

/// Eight vehicles that hug four islands, each with a magnet cast and two long looks, and eight rockets.
void PhysicsOfABattleFrame(benchmark::State& state) {
    engine::SimulatedPlatform platform;
    engine::Engine runtime(platform);
    engine::Physics& physics = engine::Physics::Instance();
    const engine::LayerMask ground = engine::MaskOf(layers::ground);
    // Makes vehicles and rockets alike: a round body with a radius of 0.9. The node belongs to the
    // scene, and the pointer only refers to it.
    const auto addBody = [](Vec2 position, const engine::RigidBodyDef& def) {
        Node& node = engine::SceneRoot().AddChild("body").SetLocalPosition(position);
        node.Add<engine::RigidBody>(def);
        node.Add<engine::CircleCollider>(0.9f);
        return &node;
    };
    std::vector<Node*> vehicles;
    for (int i = 0; i < 4; ++i) {
        // The islands are about 40 wide and stand 50 apart, so they do not overlap.
        const Vec2 center{50 * i, 0};
        AddIsland(center);
        // One vehicle near the upper and one near the lower edge, which lie about 9 from the
        // centre, and a rocket further out on each side: eight of both over four islands.
        for (const float side : {-1.f, 1.f}) {
            vehicles.push_back(addBody(center + Vec2{0, 9 * side}, {.type = engine::BodyType::Static}));
            // Without gravity the rockets do not fall away, however many frames are run.
            addBody(center + Vec2{0, 15 * side}, {.gravityScale = 0, .isBullet = true});
        }
    }
    for (auto _ : state) {
        for (Node* vehicle : vehicles) {
            // value() demands a hit, so the vehicle must still be close to the ground when its
            // turn comes.
            const auto hit = physics.CircleCast(vehicle->Position(), 1.15f, {0, -1}, 0.05f, ground).value();
            // One unit along the normal leaves the vehicle clear of the ground with its radius of
            // 0.9, yet within the cast's 1.15 for the next frame. The 0.13 sideways makes it creep
            // around the island, so the casts keep meeting new places.
            vehicle->SetPosition(hit.point + hit.normal + Rotated(hit.normal, -90) * 0.13f);
            benchmark::DoNotOptimize(physics.Raycast(vehicle->Position(), {1, 0}, engine::infinity, ground));
            benchmark::DoNotOptimize(physics.CircleCast(vehicle->Position(), 0.5f, {-1, 0}, 40, ground));
        }
        runtime.RunFrame();
    }
}
BENCHMARK(PhysicsOfABattleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
