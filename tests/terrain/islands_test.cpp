/*
 * Builds islands from simple outlines and checks how digging changes them, what they answer about
 * their surface, and how props, spawn points and the ground registry keep up. The fixture supplies
 * the parts: islands hang under one level node, one shovel digs them, and the registry fills
 * lookups in the fire manager, which the tests call as the game would. Holes, and islands that the
 * registry picks up by itself, can take a frame to appear, so the tests run frames one by one
 * where the moment counts.
 */
#include "contracts/global_stats.h"
#include "contracts/weapons.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/terrain/island_template.h"
#include "support/engine_test.h"
#include "terrain/islands/service_locator.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// The ground registry only fills in the dispatcher's lookups.
struct IdleFireManager : IFireManager {
    void OnReset() override {}
    void SetGroundHitColor(Color) override {}
    void OnProjectileHit(Node&, IProjectile&, bool, bool) override {}
    // Throws so that an unexpected request for a projectile shows up at once instead of going on
    // with a made-up one.
    IProjectile& GetProjectile(ProjectileType) override { throw std::logic_error("no projectiles"); }
    const ProjectileInfo& GetProjectileInfo(ProjectileType) const override {
        throw std::logic_error("no projectiles");
    }
};

class IslandsTest : public test::EngineTest {
protected:
    // The corners run counterclockwise from min, and the order of the samples, and so their
    // indices, follows from that.
    Ground& AddIsland(Vec2 min, Vec2 max, const Ground::Settings& settings = DefaultGroundSettings()) {
        return BuildIsland(level, {.outline = {min, {max.x, min.y}, max, {min.x, max.y}},
                                   .fill = "worlds/meadow/fill",
                                   .edge = "worlds/meadow/edge",
                                   .ground = settings});
    }

    void DigAt(Vec2 point, float radius) {
        digging.shovel.GetNode().SetPosition(point);
        digging.shovel.Dig(radius);
    }

    // A circle of radius 0 finds the colliders at exactly this point.
    static bool IsGround(Vec2 point) { return !engine::Physics::Instance().OverlapCircle(point, 0).empty(); }

    static PropObject& BuildProp(Node& parent, const PropObject::Settings& settings) {
        Node& node = parent.AddChild("prop");
        return node.Add<PropObject>(node.Add<engine::SpriteRenderer>(Picture(), engine::Sorting{}), settings);
    }

    Node& level = engine::SceneRoot().AddChild("level");
    Digging digging = BuildDigging(engine::SceneRoot());
    // The order of these members matters: registry is built from stats and fireManager, and
    // services from registry.
    GlobalStats stats{.bulletRadius = 2};
    IdleFireManager fireManager;
    GroundManager registry{stats, fireManager};
    ServiceLocator services{registry};
};

TEST_F(IslandsTest, ASalvoIsDugOneHoleAFrameEachAtItsOwnPlace) {
    AddIsland({0, -9}, {40, 0});
    RunFrames(1);
    // All three digs are ordered within one frame with the same shovel, which has already moved on
    // when the second and third holes are made. Each order must therefore keep its own place and
    // radius.
    DigAt({5, 0}, 1);
    DigAt({15, 0}, 3);
    DigAt({25, 0}, 1);
    const auto holes = [] {
        return std::vector{!IsGround({5, -0.5f}), !IsGround({15, -2.5f}), !IsGround({25, -0.5f})};
    };
    EXPECT_EQ(holes(), (std::vector{true, false, false}));
    RunFrames(1);
    EXPECT_EQ(holes(), (std::vector{true, true, false}));
    RunFrames(2);
    EXPECT_EQ(holes(), (std::vector{true, true, true}));
    EXPECT_TRUE(IsGround({25, -1.5f}));

    // Nothing is waiting any more, so this hole is there at once, without a frame.
    DigAt({35, 0}, 1);
    EXPECT_FALSE(IsGround({35, -0.5f}));
}

TEST_F(IslandsTest, ExtraSamplesFollowTheEndOfTheirEdge) {
    const Ground& ground = AddIsland({0, 0}, {10, 10}, {.step = 3});
    std::vector<Vec2> points;
    for (const PointInfo& sample : ground.Points())
        points.push_back(sample.point);
    // Each corner is followed by samples that step back from it along the edge leading to it: 10,
    // 7, 4, but not 1, which is too near the start. The closing edge from (0, 10) to (0, 0) gets
    // none.
    EXPECT_EQ(points,
              (std::vector<Vec2>{
                  {0, 0}, {10, 0}, {7, 0}, {4, 0}, {10, 10}, {10, 7}, {10, 4}, {0, 10}, {3, 10}, {6, 10}}));
    // Four samples share the height of 10, and the first of them, (10, 10), is taken.
    EXPECT_EQ(ground.HigherPoint().index, 4);
    EXPECT_EQ(ground.Center(), Vec2(5, 5));
    EXPECT_EQ(ground.GetNearestPointWithNormale({12, 7}).normal, Vec2(1, 0));
    // At a corner the normal lies halfway between those of its two edges.
    EXPECT_NEAR(AngleOf(ground.GetNearestPointWithNormale({12, 12}).normal), 45, 0.01f);
    // On an edge of length 6 the extra sample would be just one step from the start, and is left
    // out, so only the corners remain.
    EXPECT_EQ(AddIsland({0, 0}, {6, 6}, {.step = 3}).Points().size(), 4u);
}

TEST_F(IslandsTest, NearestSamplesAndTheShorterWayRound) {
    const Ground& ground = BuildIsland(level, {.outline = Mirthwell::Dll::Trov::Polygons::Regular(5, 22)});
    EXPECT_EQ(ground.GetOptimalHeighPath({-5, 0}), 1);
    EXPECT_EQ(ground.GetOptimalHeighPath({4, -2}), -1);
    const OptimalPathInfo path = ground.GetOptimalPathToTarget({9, -3}, {4, 2});
    EXPECT_EQ(path.direction, 1);
    EXPECT_EQ(path.pointInfo.index, 20);
    EXPECT_GT(path.pointInfo.dirPlus.y, 0.9f);
    EXPECT_LT(path.pointInfo.dirMinus.y, -0.8f);

    EXPECT_EQ(ground.GetNearestPoint({9, 1.5f}, false).index, 0);
    EXPECT_EQ(ground.GetNearestPoint({9, 1.5f}, true).index, 1);
    // Going down from 0 leads round to the last of the 22 samples.
    EXPECT_EQ(ground.GetNextPoint(false, 0).index, 21);
}

TEST_F(IslandsTest, SpawnPointsAreSpacedOverLevelGroundClearOfTheWater) {
    Ground::Settings settings{.step = 1, .spawnDistance = 6, .spawnOffset = 1, .waterDistance = 2};
    Ground& ground = AddIsland({0, -9}, {20, 0}, settings);
    // The height is the top at 0 plus the offset of 1, and the places are 6 apart.
    EXPECT_EQ(ground.GenerateSpawnPoints(-5), (std::vector<Vec2>{{1, 1}, {7, 1}, {13, 1}}));
    // The top is now exactly 2 above the water, and waterDistance asks for more than that.
    EXPECT_EQ(ground.CreateRandomSpawnPoints(-2), Ground::noSpawnPoint);

    settings.useSpawnLimits = true;
    settings.minSpawnDist = 8;
    settings.maxSpawnDist = 15;
    // From 9 the next place would be 15, which is no longer below the upper limit, so the random
    // choice has a single candidate.
    EXPECT_EQ(AddIsland({0, -9}, {20, 0}, settings).CreateRandomSpawnPoints(-5), Vec2(9, 1));
}

TEST_F(IslandsTest, PropsStandApartWhereTheyMayAndABlastSweepsThemAway) {
    const Color moss = Color::Hex(0x35993a);
    const std::vector<PropTemplate> kinds{{{.needColor = true, .normalLimiter = 0.9f}, BuildProp}};
    LevelInfo info;
    AddIsland({0, -9}, {40, 0}).EditorInit(-20, {kinds, info.props, level, moss, 9});
    // At least three, so that the comparison of distances has pairs to work on and the first entry
    // can be read below.
    ASSERT_GE(info.props.size(), 3u);
    for (const Ref<PropObject>& prop : info.props) {
        EXPECT_EQ(prop->GetNode().Position().y, 0);
        EXPECT_EQ(prop->GetNode().Get<engine::SpriteRenderer>()->color, moss);
        for (const Ref<PropObject>& other : info.props)
            EXPECT_TRUE(other == prop ||
                        Distance(other->GetNode().Position(), prop->GetNode().Position()) >= 9);
    }

    const std::size_t count = info.props.size();
    // Held as a node, because the blast below removes the list entry through which it was reached.
    Node& first = info.props[0]->GetNode();
    info.UpdateProps(first.Position() + Vec2{0, 4.1f}, 3);
    EXPECT_TRUE(first.IsActiveSelf());
    // With a radius of 3 a prop goes at a distance of 3.9 but stays at 4.1, so the sweep reaches
    // about one unit beyond the radius. Its neighbours are at least 9 away and stay.
    info.UpdateProps(first.Position() + Vec2{0, 3.9f}, 3);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(info.props.size(), count - 1);
}

TEST_F(IslandsTest, ALevelHandsOutEachSpawnPointOnce) {
    for (const bool tutorial : {true, false}) {
        LevelInfo info;
        info.tutorialLevel = tutorial;
        for (int i = 0; i < 9; ++i)
            info.spawnPoints.push_back({i, 0});
        std::vector<float> taken;
        while (!info.spawnPoints.empty())
            taken.push_back(info.GetRandomSpawnPoint().x);
        EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), 9u);
        // A tutorial hands the points out in their order, other levels mixed. Nine points in
        // random order would come out sorted once in 362880 times.
        EXPECT_EQ(std::ranges::is_sorted(taken), tutorial);
        EXPECT_THROW(info.GetRandomSpawnPoint(), std::runtime_error);
    }
}

TEST_F(IslandsTest, TheRegistryFollowsIslandsThroughSplitsAndDeaths) {
    LevelInfo info;
    info.grounds = {&AddIsland({-10, -2}, {10, 0})};
    registry.OnLevelLoad(info);
    EXPECT_EQ(registry.GetRespawnGround(), info.grounds[0].Get());
    RunFrames(1);

    // The hole spans y from -2.8 to 0.8 and the island only -2 to 0, so it is cut right through.
    DigAt({0, -1}, 1.8f);
    const std::vector<Ref<Ground>> halves = fireManager.getGroundInRadius({0, -1});
    ASSERT_EQ(halves.size(), 2u);
    RunFrames(1);
    for (const Ref<Ground>& half : halves)
        half->OnGroundHit();
    Ground* left = registry.GetNearestGround({-9, 0});
    // The second argument is left out of the search, which gives the next nearest island.
    Ground* right = registry.GetNearestGround({-9, 0}, left);
    ASSERT_TRUE(left && right);
    EXPECT_LT(left->Center().x, -5);
    EXPECT_GT(right->Center().x, 5);

    Node& doomed = left->GetNode();
    // The left half is less than 9 wide, so a radius of 6 about its centre removes it whole.
    DigAt(left->Center(), 6);
    EXPECT_FALSE(fireManager.getGround(doomed));
    EXPECT_FALSE(fireManager.getGround(level));
    // Asked repeatedly, so that a random pick that still knew the dead half would be likely to
    // show.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(registry.GetRespawnGround(), right);

    registry.OnReset();
    EXPECT_FALSE(registry.GetRespawnGround() || registry.GetNearestGround({0, 0}));
    // Nobody hands this island to the registry; it must be known after a frame, also following a
    // reset.
    Ground& late = AddIsland({50, 0}, {60, 5});
    RunFrames(1);
    EXPECT_EQ(registry.GetNearestGround({0, 0}), &late);
}

} // namespace
} // namespace game
