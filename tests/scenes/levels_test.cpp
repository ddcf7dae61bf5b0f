/*
 * Loads levels and league backgrounds through the asset catalog and checks their content: spawn
 * heights, rising water, goals, pitch walls and generated props. Load destroys the previous asset,
 * so a test can walk through many keys but must not use references from an earlier call. One test
 * bypasses loading and feeds faulty level text straight to the reader.
 */
#include "scenes/world/levels.h"

#include "engine/core/data.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/asset_catalog.h"
#include "match/football/football_gate.h"
#include "match/level/level.h"
#include "scenes/world/league_backgrounds.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Data;

class Levels : public test::EngineTest {
protected:
    Levels() {
        RegisterLevels(engine::AssetCatalog::Instance());
        RegisterLeagueBackgrounds(engine::AssetCatalog::Instance());
    }

    /// Replaces whatever was loaded before.
    Node& Load(const std::string& key) {
        if (loaded)
            loaded->Destroy();
        engine::StartRoutine(owner, Instantiate(key));
        // The next line dereferences loaded, so the instantiation has to finish within these two
        // frames.
        RunFrames(2);
        return *loaded;
    }

private:
    // The key is taken by value so that the coroutine's own frame keeps it alive across the
    // co_await.
    Task<> Instantiate(std::string key) {
        loaded = co_await engine::AssetCatalog::Instance().InstantiateAsync(key, &engine::SceneRoot());
    }

    Ref<Node> loaded;
};

/// How far a point lies outside the nearest island; negative inside one.
float HeightAboveGround(const LevelInfo& info, Vec2 point) {
    float height = engine::infinity;
    for (const Ref<Ground>& ground : info.grounds) {
        const PointInfo sample = ground->GetNearestPointWithNormale(point);
        const Vec2 away = point - sample.point;
        // The normal supplies the sign: with the nearest point at (0, 0) and normal (0, 1), a
        // point at (0, 1.5) gives 1.5 and one at (0, -1.5) gives -1.5. Without grounds the result
        // stays infinity.
        height = std::min(height, std::copysign(Length(away), Dot(away, sample.normal)));
    }
    return height;
}

TEST_F(Levels, EveryLevelLoadsWithItsVehiclesJustAboveTheGround) {
    for (const std::string& key : LevelKeys()) {
        SCOPED_TRACE(key);
        const LevelInfo& info = Load(key).Get<Level>()->Info();
        EXPECT_EQ(info.tutorialLevel, key == "Level-1");
        EXPECT_EQ(info.botsCount % 2, 1);
        EXPECT_FALSE(info.props.empty());

        std::vector<Vec2> starts = info.spawnPoints;
        // Football levels keep their starts in separate red and blue lists, which are joined so
        // that one height check serves both kinds of level.
        const auto* pitch = dynamic_cast<const FootballLevelInfo*>(&info);
        ASSERT_EQ(pitch != nullptr, key.starts_with("LevelFootball"));
        if (pitch) {
            starts = pitch->spawnPointsRed;
            starts.insert(starts.end(), pitch->spawnPointsBlue.begin(), pitch->spawnPointsBlue.end());
        }
        for (const Vec2& start : starts)
            EXPECT_THAT(HeightAboveGround(info, start), testing::FloatNear(1.5f, 0.7f)) << start.x;
    }
}

TEST_F(Levels, TheWaterCoversEveryBattlefieldWithinFourMinutes) {
    for (int i = -1; i < 15; ++i) {
        Level& level = *Load(fmt::format("Level{}", i)).Get<Level>();
        // Calling UpdateLevel directly 240 * 60 = 14400 times stands for four minutes at 60 frames
        // a second, without running the rest of the scene.
        for (int frame = 0; frame < 240 * 60; ++frame)
            level.UpdateLevel();
        for (const Ref<Ground>& ground : level.Info().grounds)
            EXPECT_GT(level.Info().water->Position().y, ground->HigherPoint().point.y) << i;
    }
}

TEST_F(Levels, AGoalReportsTheBallAndNothingElse) {
    Node& root = Load("LevelFootball_0");
    for (const Ref<FootBallGate>& gate : root.Get<FootballLevel>()->FootballInfo().gates) {
        std::vector<TeamType> goals;
        gate->OnGoal.Subscribe(owner, [&](TeamType team) { goals.push_back(team); });
        // The vehicle visits first and the ball second; exactly one entry in goals after both
        // means that only one of the visits was reported.
        for (const int layer : {layers::vehicle, layers::ball}) {
            Node& visitor = root.AddChild("visitor");
            visitor.SetPosition(gate->GetNode().Get<engine::Collider>()->Bounds().Center());
            visitor.SetLayer(layer);
            visitor.Add<engine::RigidBody>();
            visitor.Add<engine::CircleCollider>(1.f);
            RunFrames(3);
            visitor.Destroy();
        }
        EXPECT_THAT(goals, testing::ElementsAre(gate->teamType));
        // The callback holds a reference to goals, which ends with this iteration, so it has to be
        // detached before then.
        gate->OnGoal.Unsubscribe(owner);
    }
}

TEST_F(Levels, NoKickSendsTheBallOutOfAPitch) {
    for (const std::string& key : LevelKeys()) {
        const auto* level = Load(key).Get<FootballLevel>();
        if (!level)
            continue;
        const FootballLevelInfo& info = level->FootballInfo();
        Node& ball = info.ballPosition->AddChild("ball");
        auto& body = ball.Add<engine::RigidBody>(engine::RigidBodyDef{.isBullet = true});
        ball.Add<engine::CircleCollider>(1.5f, engine::ColliderDef{.bounciness = 0.8f});
        // Tries 24 directions with one ball. At speed 60 it would cover 120 in 2 seconds of
        // straight flight, so ending less than 45 from its starting spot means that the pitch held
        // it back.
        for (int angle = 0; angle < 360; angle += 15) {
            ball.SetLocalPosition({0, 0});
            body.SetVelocity(DirectionOf(angle) * 60.f);
            RunSeconds(2);
            EXPECT_LT(Length(ball.LocalPosition()), 45) << key << " at " << angle;
        }
    }
}

TEST_F(Levels, GeneratingReplacesThePropsAndSparesTheTutorialsSpawnPoints) {
    for (const char* key : {"Level-1", "Level0"}) {
        Level& level = *Load(key).Get<Level>();
        LevelInfo& info = level.Info();
        const Ref<PropObject> oldProp = info.props.front();
        // A marker value: if (1, 2) is still first after Generate, the points were left alone,
        // which is expected only where tutorialLevel is set.
        info.spawnPoints = {{1, 2}};

        level.Generate();

        EXPECT_FALSE(oldProp);
        EXPECT_FALSE(info.props.empty());
        EXPECT_EQ(info.spawnPoints.front() == Vec2(1, 2), info.tutorialLevel);
    }
}

TEST_F(Levels, AFaultyLevelIsRefusedByName) {
    const struct {
        // The second row's corners (0,0), (0,9), (9,0) have a shoelace sum of -81, clockwise with
        // y up. The third row swaps the last two for +81, leaving its single spawn point as the
        // fault.
        const char* islands;
        const char* spawnPoints;
        const char* fault;
    } cases[] = {
        {"[]", "[[0,2],[4,2]]", "no islands"},
        {"[[[0,0],[0,9],[9,0]]]", "[[0,2],[4,2]]", "clockwise"},
        {"[[[0,0],[9,0],[0,9]]]", "[[0,2]]", "too few spawn points"},
    };
    for (const auto& each : cases) {
        const std::string text = std::string(R"({"world": "meadow", "water": {"level": 0, "speed": 1},
            "bots": {"count": 1, "minDifficulty": 1, "maxDifficulty": 2}, "props": [],
            "bounds": {"left": -9, "right": 9, "top": 9}, "islands": )") +
                                 each.islands + R"(, "spawnPoints": )" + each.spawnPoints + "}";
        // Level99 appears only in the file name given to Parse, so finding it in the message shows
        // that the name was carried through to the error.
        EXPECT_THAT([&] { ReadLevelFile(Data::Parse(text, "Level99.json")); },
                    testing::ThrowsMessage<engine::AssetError>(
                        testing::AllOf(testing::HasSubstr("Level99"), testing::HasSubstr(each.fault))));
    }
}

TEST_F(Levels, LeagueBackgroundsTakeNoPartInAMatch) {
    // A background shows an island node, but it must bring no collider or Ground that could affect
    // play.
    for (int league = 0; league < 5; ++league) {
        const Node& root = Load(fmt::format("LeagueBG{}", league));
        EXPECT_NE(root.Find("island"), nullptr);
        EXPECT_TRUE(root.GetInChildren<engine::Collider>().empty());
        EXPECT_TRUE(root.GetInChildren<Ground>().empty());
    }
}

} // namespace
} // namespace game
