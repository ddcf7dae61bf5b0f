/*
 * Drives the player's car over real terrain and checks how it moves: round islands and through
 * craters, by stick and by key, in the air, under recoil, into water and in a danger zone. A test
 * builds its ground, calls Start, holds an input and lets time run, then compares positions.
 * Speeds, heights and times are checked against ranges, as they come out of the physics. Dig,
 * ExpectSmoothLap and Leap hold the steps that need their own timing.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "vehicles/arena.h"

namespace game {
namespace {

class Driving : public Arena {
protected:
    // The shovel digs where its node stands, so it has to be moved first. Two frames then pass
    // before anyone drives there.
    void Dig(Vec2 at, float radius) {
        digging.shovel.GetNode().SetPosition(at);
        digging.shovel.Dig(radius);
        RunFrames(2);
    }

    /// Drives once round the origin, with the stick that is being held.
    void ExpectSmoothLap(const Action& steer) {
        constexpr int window = 30;
        std::vector<Vec2> path{car.Position()};
        // Adds up the signed angle between successive positions as seen from the origin, so a lap
        // counts in either direction and going back undoes progress. The origin has to lie inside
        // the island.
        for (float swept = 0; std::abs(swept) < 360;) {
            steer();
            RunFrames(1);
            const Vec2 here = car.Position();
            swept += engine::SignedAngle(path.back(), here);
            ASSERT_NE(car.GetGround(), nullptr) << "fell off at " << here.x << ", " << here.y;
            ASSERT_LT(Distance(here, path.back()), 0.3f) << "jumped at " << here.x << ", " << here.y;
            if (path.size() > window) {
                // Compares with the position 30 entries back; the size check keeps that index
                // within the path. Creeping less than one unit in that time counts as stuck.
                ASSERT_GT(Distance(here, path.end()[-window]), 1) << "stuck at " << here.x << ", " << here.y;
                const Vec2 lastStep = path.back() - path.end()[-2];
                // A positive product means the car turned by less than 90 degrees from one step to
                // the next, so a jerk backwards fails.
                ASSERT_GT(Dot(here - path.back(), lastStep), 0) << "shook at " << here.x << ", " << here.y;
            }
            path.push_back(here);
            // Ends a lap that keeps moving but never gets round.
            ASSERT_LT(path.size(), 3000u);
        }
    }

    /// The height gained by a shot at the ground under the vehicle.
    float Leap() {
        const float ground = car.Position().y;
        Shoot(-90);
        float top = ground;
        for (int frame = 0; frame < 90; ++frame, RunFrames(1))
            top = std::max(top, car.Position().y);
        return top - ground;
    }
};

TEST_F(Driving, GoesRoundAnIslandAndThroughItsCratersWithEitherStick) {
    AddIsland({{-16, 3}, {-9, 5}, {0, 4}, {9, 5}, {17, 3}, {11, -3}, {2, -8}, {-8, -5}});
    RunFrames(2);
    for (Vec2 at : {Vec2{4, 4.4f}, {7.5f, 4.6f}, {6, 2.3f}, {-12, 4}, {7, -5}, {-4, -6.4f}, {-6, -4.2f}})
        Dig(at, 2.5f);

    for (float way : {1, -1}) {
        Start({-3, 5.6f});
        // This stick is steered along the car's own right side, read anew each frame as the car
        // tilts. The one-axis stick below keeps a fixed direction all the way round.
        ExpectSmoothLap([&] { Hold(Stick::Move, car.GetNode().Right() * way); });
        Release(Stick::Move);
    }
    player.controller.SetJoysticType(JoysticMode::OneAxis);
    for (float way : {1, -1}) {
        Start({-3, 5.6f});
        ExpectSmoothLap([&] { Hold(Stick::OneAxis, {way, 0}); });
        Release(Stick::OneAxis);
    }
}

TEST_F(Driving, KeysDriveAtAboutEightUnitsASecondAndItStopsDead) {
    AddIsland({{-40, 0}, {40, 0}, {0, -10}});
    Start({0, 1.2f});
    engine::Input::Instance().Push(engine::KeyEvent{engine::Key::D, true});
    RunSeconds(2);
    // Starting from x = 0, the distance after two seconds divided by 2 is the average speed, so x
    // must lie between 14 and 18.
    EXPECT_NEAR(car.Position().x / 2, 8, 1);

    engine::Input::Instance().Push(engine::KeyEvent{engine::Key::D, false});
    RunSeconds(0.3f);
    const Vec2 rest = car.Position();
    Hold(Stick::Move, {0, 1});
    Shoot(60);
    RunSeconds(1);
    EXPECT_LT(Distance(car.Position(), rest), 0.01f)
        << "neither a stick across the ground nor recoil moves it";
}

TEST_F(Driving, OneKeyCrossesACraterAndStopsRoundTheEndOfTheIsland) {
    AddIsland({{-15, 0}, {15, 0}, {0, -8}});
    Start({-8, 1.2f});
    Dig({0, -0.3f}, 2.5f);
    engine::Input::Instance().Push(engine::KeyEvent{engine::Key::Right, true});
    RunSeconds(6);
    const Vec2 rest = car.Position();
    // Beyond 15 the car has passed the tip of the island. The key is still down, yet it must come
    // to rest there.
    EXPECT_GT(rest.x, 15);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(car.Position(), rest), 0.01f);
}

TEST_F(Driving, TheOneAxisStickKeepsItsScreenDirectionAfterALanding) {
    AddIsland({{-40, 0}, {40, 0}, {0, -10}}, false);
    player.controller.SetJoysticType(JoysticMode::OneAxis);
    Start({0, 1.2f});
    Hold(Stick::OneAxis, {1, 0});
    // Zero damage leaves just the push, which throws the car up and to the right with the stick
    // still held.
    car.GetDamageExplosion(car.playerInfo, {10, 14}, 0);
    // Lets the car leave the ground first, or the wait for a landing would end at once.
    RunFrames(5);
    ASSERT_TRUE(RunUntil([&] { return car.GetGround(); }));
    const float landing = car.Position().x;
    RunSeconds(0.5f);
    EXPECT_GT(car.Position().x, landing + 2);
}

TEST_F(Driving, RevivedOnTheGroundItStandsLevelFromTheFirstFrame) {
    AddIsland({{-40, 0}, {40, 0}, {0, -10}});
    Start({-20, 1});
    car.Die(true);
    car.Revive({20, 1});
    RunFrames(1);
    EXPECT_NEAR(car.GetNode().Rotation(), 0, 1);
}

TEST_F(Driving, AShotAtTheGroundAlwaysLiftsIt) {
    for (bool canBeDug : {true, false}) {
        float lowest = engine::infinity, highest = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            AddOval({0, 0}, {20, 6}, canBeDug);
            const float x = Random().Float(-16, 16);
            // Puts the car 1.3 above the oval's surface: at x = 12 that is 6 * 0.8 + 1.3 = 6.1.
            Start({x, 6 * std::sqrt(1 - x * x / 400) + 1.3f});
            // Every second attempt shoots while driving, towards the middle so that the car
            // doesn't run off the end.
            if (attempt % 2 == 1)
                Hold(Stick::Move, {x > 0 ? -1 : 1, 0});
            RunFrames(Random().Int(1, 20));
            const float height = Leap();
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
            Release(Stick::Move);
            // The next attempt adds its own oval in the same place, so the old one has to go.
            for (Ground* island : world.GetInChildren<Ground>())
                island->GetNode().Destroy();
        }
        RecordProperty(canBeDug ? "dug" : "solid", fmt::format("{:.1f} to {:.1f}", lowest, highest));
        EXPECT_GE(lowest, 8);
        EXPECT_LE(highest, 14);
    }
}

TEST_F(Driving, RecoilSteersItOntoAnotherIsland) {
    AddOval({0, 0}, {8, 4});
    const Ground& other = AddOval({28, 3}, {8, 4});
    Start({0, 5.2f});
    Shoot(-90);
    RunSeconds(0.8f);
    // Shooting down and to the left pushes the car up and to the right, across the gap from x = 8
    // to x = 20.
    Shoot(-150);
    // Death also ends the wait, so a miss shows up as the wrong ground.
    ASSERT_TRUE(RunUntil([&] { return car.GetGround() || car.IsDead(); }));
    EXPECT_EQ(car.GetGround(), &other);
    RunSeconds(1);
    EXPECT_GT(car.GetNode().Up().y, 0.7f) << "it rights itself";
}

TEST_F(Driving, SpinAndSpeedAreLimitedInTheAirAndWaterDrowns) {
    Start({0, 0});
    auto& rb = *car.GetNode().Get<engine::RigidBody>();
    rb.SetAngularVelocity(-900);
    rb.SetVelocity({90, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(rb.AngularVelocity(), -1);
    EXPECT_NEAR(Length(rb.Velocity()), 40, 0.01f);

    RunSeconds(5);
    EXPECT_TRUE(car.IsDead() && car.isDrown);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Driving, ADangerZoneKillsOnceUnlessItIsLeftInTime) {
    AddIsland({{-40, 0}, {40, 0}, {0, -10}});
    Node& zone = world.AddChild("zone");
    zone.SetLayer(layers::dangerZone);
    zone.Add<engine::BoxCollider>(Vec2{6, 6}, engine::ColliderDef{.isTrigger = true});
    bool isWarned = false;
    alerts.enableAlert.Subscribe(owner, [&](bool val) { isWarned = val; });

    Start({0, 1.2f});
    RunSeconds(4);
    EXPECT_TRUE(isWarned);
    zone.SetPosition({20, 0});
    RunFrames(2);
    EXPECT_FALSE(isWarned);
    zone.SetPosition({0, 0});
    // Had the time before leaving been kept, this would make more than 8 seconds and kill. The
    // count starts afresh instead, and the 2 seconds after it bring death.
    RunSeconds(4.8f);
    EXPECT_EQ(deaths, 0);
    RunSeconds(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(isWarned || car.isDrown);
}

TEST_F(Driving, TheArrowPointsAtAFarEnemyOnly) {
    AddIsland({{-40, 0}, {40, 0}, {0, -10}});
    const Node& arrow = player.controller.controls.arrow;
    enemy = &AddTarget({-30, 1.2f});
    Start({0, 1.2f});
    // An enemy 30 units away gets an arrow, one at 10 does not.
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_LT(arrow.Right().x, -0.99f);
    enemy = &AddTarget({10, 1.2f});
    RunFrames(1);
    EXPECT_FALSE(arrow.IsActiveSelf());
}

} // namespace

} // namespace game
