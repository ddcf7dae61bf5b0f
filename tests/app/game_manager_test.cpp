/*
 * Drives the whole game through level changes that a player's taps cannot cause: a level builder
 * that throws, a level without spawn points, and a restart called directly. The fixture owns the
 * `Game`, and the tests reach into its scene to find the manager and the levels. Waiting is done
 * by polling, so a step that does not come shows up as a false result.
 */
#include "app/game_manager.h"

#include "engine/core/data.h"
#include "engine/platform/preferences.h"
#include "engine/scene/asset_catalog.h"
#include "match/field_manager.h"
#include "match/level/level.h"
#include "scenes/game.h"
#include "scenes/world/levels.h"
#include "support/engine_test.h"
#include "support/tap.h"

namespace game {
namespace {

/// The whole game, for the transitions that no tap can bring about.
class Transitions : public test::EngineTest {
protected:
    // `game` is already constructed when this body runs, so these values reach only what reads the
    // store afterwards.
    Transitions() {
        for (const auto& [key, value] : {std::pair{"cons", 1}, {"lvl", 3}, {"sessionCount", 5}})
            engine::Prefs().SetInt(key, value);
    }

    /// Waits until the button can be reached.
    [[nodiscard]] bool Tap(const std::string& button) {
        return RunUntil([&] { return test::PressButton(button); });
    }
    [[nodiscard]] bool MatchStarts() {
        return RunUntil([] { return Manager().scene.fieldManager.MatchIsStarted(); });
    }
    static GameManager& Manager() { return *engine::SceneRoot().GetInChildren<GameManager>().at(0); }
    static std::vector<Level*> Levels() { return engine::SceneRoot().GetInChildren<Level>(); }

    Game game;
};

TEST_F(Transitions, ALevelThatFailsLeadsBackToALobbyThatStillWorks) {
    const engine::AssetCatalog::Builder faults[] = {
        [](Node&) { throw std::runtime_error("unreadable"); },
        // Fails later, halfway through the setting up of the match.
        [](Node& instance) {
            BuildLevel(instance, ReadLevelFile(engine::Data::Load("levels/Level0.json")))
                .Info()
                .spawnPoints.clear();
        }};
    // `Tap` waits for the button, so the second pass also proves that the lobby came back after
    // the first fault.
    for (const auto& fault : faults) {
        engine::AssetCatalog::Instance().Register("Level0", fault);
        ASSERT_TRUE(Tap("battle"));
        RunSeconds(2);
        EXPECT_TRUE(Levels().empty());
    }
    RegisterLevels(engine::AssetCatalog::Instance());
    ASSERT_TRUE(Tap("battle"));
    EXPECT_TRUE(MatchStarts());
}

TEST_F(Transitions, ARestartPlaysTheSameModeOnAFreshLevel) {
    ASSERT_TRUE(Tap("football"));
    ASSERT_TRUE(MatchStarts());
    // A `Ref` turns false once its level is destroyed, and no frame runs between the restart and
    // that check.
    const Ref<Level> first = Levels().at(0);

    Manager().RestartLevel();
    EXPECT_FALSE(first);
    ASSERT_TRUE(MatchStarts());
    ASSERT_EQ(Levels().size(), 1u);
    EXPECT_NE(dynamic_cast<FootballLevel*>(Levels().front()), nullptr);
}

} // namespace
} // namespace game
