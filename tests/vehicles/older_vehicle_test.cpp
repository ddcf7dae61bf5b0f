/*
 * Checks three older vehicle classes on one flat island without driving a car. The fire dispatcher
 * is given delegates that write a word into a string when called, so what it does and in which
 * order can be compared as text. The skin test looks at sprite colours after setting and clearing
 * a colour set. The magnet test calls its control step by hand and watches the height and the
 * body's state.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/terrain/island_template.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/projectiles.h"
#include "scenes/vehicles/vehicle_tree.h"
#include "shell/effects/fx_pool.h"
#include "support/engine_test.h"
#include "vehicles/legacy/fire_manager.h"
#include "vehicles/legacy/skin_container.h"
#include "vehicles/legacy/tank_controller.h"
#include "vehicles/weapons/rocket.h"

namespace {

using namespace game;

class OlderVehicle : public test::EngineTest {
protected:
    Node& root = engine::SceneRoot();
    Digging digging = BuildDigging(root);
    // The top of the island lies at y = 0, so a node's height is its distance from the ground.
    Ground& island = BuildIsland(root, {.outline = {{-20, -10}, {20, -10}, {20, 0}, {-20, 0}}});
};

TEST_F(OlderVehicle, TheDispatcherActsByTheLayerThatWasHit) {
    const GlobalStats tuning = LoadGlobalStats();
    FXPoolManager& effects = BuildFxPools(root);
    Rocket& rocket = *BuildProjectilePools(root).GetNode().GetInChildren<Rocket>(true).at(0);
    std::string story;
    // The reference return type has to be written out, as a lambda would otherwise return a copy
    // of the pooled particle.
    const auto takeEffect = [&](FXType type) -> AutoDestractableParticle& {
        story += type == FXType::GroundExplosion ? "dig " : "blast ";
        return effects.GetFromPool(type);
    };
    // One of the two entries is null, and a hit on a vehicle is expected to give two pairs of dig
    // and report.
    const std::vector<Ref<Ground>> inReach{&island, nullptr};
    const FireManager::Delegates delegates{
        .MakeExplosion = [&](Rocket&) { story += "damage "; },
        .getGround = [&](Node&) { return &island; },
        .getGroundInRadius = [&](Vec2) { return inReach; },
        .onGroundHit = [&](Vec2, float) { story += "report "; },
        .getParticle = takeEffect,
        .returnToPool = [&](Rocket&) { story += "return"; },
    };
    auto& dispatcher = root.Add<FireManager>(digging.shovel);
    const FireCallbacks& hub = dispatcher.Init(tuning, delegates);

    // A rocket that has hit before drops the dig and blast effects but still reports, deals damage
    // and goes back to its pool. Another rocket adds a blast when rocketHit is set. Water returns
    // the rocket without damage, and a ball leaves it alone. The order of the words counts too.
    const struct {
        int layer;
        bool rocketHit, hasHitBefore;
        const char* story;
    } cases[] = {
        {layers::ground, false, false, "dig blast report damage return"},
        {layers::ground, false, true, "report damage return"},
        {layers::vehicle, true, false, "dig report dig report blast damage return"},
        {layers::vehicle, true, true, "report report damage return"},
        {layers::botRocket, true, false, "blast damage return"},
        {layers::botRocket, false, false, "damage return"},
        {layers::water, true, false, "return"},
        {layers::ball, true, false, ""},
    };
    Node& target = root.AddChild("target");
    for (const auto& hit : cases) {
        story.clear();
        target.SetLayer(hit.layer);
        rocket.GroundHitted = hit.hasHitBefore;
        hub.onHit(target, rocket, hit.rocketHit);
        EXPECT_EQ(story, hit.story) << "layer " << hit.layer;
    }

    story.clear();
    // Digging directly makes the effect and the report, with no damage and no rocket to return.
    dispatcher.DigGround(&island, {10, 0});
    EXPECT_EQ(story, "dig report ");
}

TEST_F(OlderVehicle, OnlyAGivenColourSetReachesTheGradient) {
    const ColorSet own{.mainColor = {1, 0, 0}, .gradientColor = {0, 1, 0}};
    const ColorSet given{.mainColor = {0, 0, 1}, .gradientColor = {1, 1, 0}};
    auto& body = root.Add<engine::SpriteRenderer>(Picture(), engine::Sorting{});
    auto& gradient = root.Add<engine::SpriteRenderer>(Picture(), engine::Sorting{});
    auto& skin = root.Add<SkinContainer>(
        SkinContainer::Parts{.firstColorSprite = {&body}, .gradient = &gradient}, own);

    skin.SetColor(&given);
    EXPECT_EQ(body.color, given.mainColor);
    skin.SetColor();
    EXPECT_EQ(body.color, own.mainColor);
    // Clearing the set gives the body its own red again, but the gradient keeps the yellow it was
    // given and does not turn to its own green.
    EXPECT_EQ(gradient.color, given.gradientColor);
}

TEST_F(OlderVehicle, TheRayMagnetHoldsTheBodyOutOfThePhysicsWhileItFindsGround) {
    const VehicleTree tree = BuildVehicleTree(root, false);
    Node& node = tree.node.SetLocalPosition({0, 1.8f});
    const std::vector rays{&node.AddChild("ray").SetLocalPosition({-1, 0}),
                           &node.AddChild("ray").SetLocalPosition({1, 0})};
    auto& tank = node.Add<TankController>(
        TankController::Rig{.rb = tree.controller.rb,
                            .tankGun = tree.controller.tankGun,
                            .rayPoint1 = node,
                            .rayPoint = rays},
        TankController::Settings{.distance = 2, .distanceOffset = 1, .smooth = 0.05f});
    tank.Init();

    // From 1.8 the rays, 2 long, reach the ground, and the steps bring the node down to the offset
    // of 1. No frames run in between, so the movement comes from Control1 alone.
    for (int step = 0; step < 60; ++step)
        tank.Control1();
    EXPECT_LT(Distance(node.Position(), {0, 1}), 0.01f);
    EXPECT_FALSE(tree.controller.rb.IsEnabled());

    // At 5 the ground is out of reach of the rays, so a single step must hand the body back to the
    // physics.
    node.SetPosition({0, 5});
    tank.Control1();
    EXPECT_TRUE(tree.controller.rb.IsEnabled());
}

} // namespace
