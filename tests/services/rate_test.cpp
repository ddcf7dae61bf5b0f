/*
 * Drives the prompt for a rating from the pop-up request to the stored answer, with the manager,
 * the panel and the pop-up events wired together as in the lobby. Tests move the platform clock,
 * press stars and buttons, and compare the reported events and opened links.
 */
#include "scenes/services/pages.h"
#include "scenes/services/service_builders.h"
#include "services/rate/rate_manager.h"
#include "services/rate/rate_ui_panel.h"
#include "services/services_test.h"
#include "shell/save/save_data_callbacks.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using test::Lines;

class RateTest : public test::ServicesTest {
protected:
    RateTest() {
        progress.SetSessionCount(0);
        // The manager must be subscribed before a test invokes an action, since it learns of Show
        // and Skip through this event.
        popUps.onPopUpAction.Subscribe(manager, &RateManager::OnPopupAction);
        panel.Init(manager.Init(events, progress, saved), popUps);
    }

    /// Whether the prompt opens on entering the lobby after that long.
    bool OpensAfter(engine::Ticks time) {
        platform.AdvanceClock(time);
        for (const PopupType type : manager.RequestPopUp(PopUpShowCondition::OnMenuEnter))
            popUps.InvokePopUpAction(type, PopUpAction::Show);
        // Gives the opening animation time to end, after which the close button can be pressed.
        RunSeconds(0.5f);
        return CanTap("close");
    }

    GamePlaySaveCallbacks progress;
    RateUsSaveCallbacks saved;
    PopUpCallbacks popUps;
    RateManager& manager = BuildRateManager(root);
    RateUiPanel& panel = BuildRatePanel(root);
};

TEST_F(RateTest, WaitsForItsMomentIsPostponedByClosingAndEndsWithAnAnswer) {
    EXPECT_FALSE(OpensAfter(290s));
    // At 310 s the wait is long enough, as the opening below shows, so it is the session count of
    // -1 that holds the prompt back.
    progress.SetSessionCount(-1);
    EXPECT_FALSE(OpensAfter(20s));
    progress.SetSessionCount(0);
    ASSERT_TRUE(OpensAfter(0s));
    // Rating needs a star to be chosen first.
    EXPECT_FALSE(CanTap("rate"));
    Tap("close");

    // Closing postpones the prompt by a day: 23 hours are too few, one more is enough.
    EXPECT_FALSE(OpensAfter(23h));
    ASSERT_TRUE(OpensAfter(1h));
    Tap("star_4");
    Tap("rate");
    EXPECT_FALSE(OpensAfter(1000h));
    // Closing is reported as 0 and the rating as 1. Four stars open no store page.
    EXPECT_EQ(events.Take(), (Lines{"rate_us after_level_trigger 0", "rate_us after_level_trigger 1"}));
    EXPECT_EQ(platform.openedLinks, Lines{});
}

TEST_F(RateTest, FromTheSettingsClosingIsSilentAndFiveStarsAreThankedFor) {
    // Opened while the closing animation of `Init` still runs, and then withdrawn by the queue.
    ASSERT_TRUE(OpensAfter(1h));
    popUps.InvokePopUpAction(PopupType::RateUs, PopUpAction::Skip);

    // The panel must also open and close while the game is paused.
    Time::SetScale(0);
    panel.OpenPanel();
    Tap("close");
    // This also covers the withdrawn showing above. Neither it nor the close button may report an
    // event or postpone the prompt.
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(saved.RateUsDelayTime(), engine::earliestDateTime);

    panel.OpenPanel();
    Tap("star_5");
    Tap("rate");
    EXPECT_EQ(events.Take(), Lines{"rate_us click_in_lobby 5"});
    EXPECT_TRUE(test::Sees("THANK YOU!"));
    Tap("thanks_close");
    EXPECT_FALSE(test::Sees("THANK YOU!"));
    EXPECT_EQ(platform.openedLinks, Lines{}) << "the game is in no store";
}

TEST_F(RateTest, WithARealHostFiveStarsOpenTheStore) {
    auto& published = root.Add<RateManager>(RateManager::Settings{
        .storeHost = "store.example.org", .packageId = "org.game", .openLink = OpenStorePage});
    // Calls the rating action directly, without the panel. The link is put together from the host
    // and the package id.
    published.Init(events, progress, saved).onRate();
    EXPECT_EQ(platform.openedLinks, Lines{"https://store.example.org/store/apps/details?id=org.game"});
    EXPECT_FALSE(test::Sees("THANK YOU!"));
}

} // namespace
} // namespace game
