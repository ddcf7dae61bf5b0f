/*
 * Runs the football launcher with its real button and countdown presenter, while the fixture
 * itself plays the game starter and just records the modes it is asked for. Launch seeds the
 * launcher with a saved remaining time, and Tap presses the button. With no time left a tap starts
 * a match and sets the lock; with time left it leads to an ad that the test closes by hand.
 */
#include "engine/ui/kit.h"
#include "match/football/football_launcher_manager.h"
#include "scenes/cards/offer_buttons.h"
#include "shell/save/save_records.h"
#include "support/engine_test.h"
#include "support/manual_ads.h"
#include "support/tap.h"

namespace game {
namespace {

using namespace engine::kit;
using test::Sees;

class FootballLauncher : public test::EngineTest, private IGameModeStarter {
protected:
    void Launch(float secondsLeft) {
        FootBallTimerSaveInfo saved;
        saved.LaunchTimer = secondsLeft;
        launcher.Init(saved, ads.hub, *this);
        view.Init();
        presenter.emplace(launcher, view);
        RunFrames(1);
    }

    void Tap() {
        ASSERT_TRUE(test::PressButton("football"));
        RunFrames(2);
    }

    test::ManualAds ads;
    std::vector<GameMode> started;
    FootBallLauncherManager& launcher =
        engine::SceneRoot().AddChild("launcher").Add<FootBallLauncherManager>();
    FootballModeButtonView& view =
        BuildFootballButton(Group(Screen(engine::SceneRoot(), "lobby", 0), "slot", Sized({400, 132})));
    std::optional<FootBallCountDownPresenter> presenter;

private:
    void StartGame(GameMode mode) override { started.push_back(mode); }
    void ProceedGame() override {}
};

TEST_F(FootballLauncher, AFreeStartLocksItForTenMinutes) {
    Launch(0);
    EXPECT_FALSE(Sees("NEXT MATCH 00:00"));
    Tap();
    EXPECT_EQ(started, std::vector{GameMode::FOOTBALL});
    // The lock is 600 s, and the frames that Tap runs have already used a little of it, so the
    // label, cut down to whole seconds, reads 09:59.
    EXPECT_TRUE(Sees("NEXT MATCH 09:59"));
    EXPECT_NEAR(engine::SecondsBetween(launcher.TimerStartDateTime(), platform.UtcNow()), 0, 0.1);

    // Leaves a bit under half a second: the label reads 00:00 while the button is still locked.
    // The next 0.6 s cross the end.
    RunSeconds(599.5f);
    EXPECT_TRUE(Sees("NEXT MATCH 00:00"));
    RunSeconds(0.6f);
    EXPECT_TRUE(launcher.IsUnlocked());
    EXPECT_FALSE(Sees("NEXT MATCH 00:00"));
}

TEST_F(FootballLauncher, WhileLockedOnlyItsOwnWatchedAdStartsAMatchAndTheClockRunsOn) {
    Launch(360);
    Tap();
    ads.Close(false);
    // Somebody else's watched ad, raised on the same event, must not be taken for the launcher's
    // own.
    ads.closed.Raise(true, RewardedAdType::GOLD);
    EXPECT_TRUE(started.empty());

    Tap();
    ads.Close(true);
    EXPECT_EQ(started, std::vector{GameMode::FOOTBALL});
    // 360 s less a few frames. A start earned by an ad does not put the lock back to ten minutes.
    EXPECT_TRUE(Sees("NEXT MATCH 05:59"));
}

} // namespace
} // namespace game
