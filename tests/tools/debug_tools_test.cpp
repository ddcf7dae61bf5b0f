/*
 * Plays the whole game through its buttons to check the debug tools. Launch seeds the saved
 * preferences, starts a session and builds a fresh set of tools; Tap then presses buttons by name
 * as a player would. The checks read game objects, preferences and the screen, so Launch has to
 * come first in each test.
 */
#include "app/debug/debug_button.h"
#include "app/game_manager.h"
#include "contracts/layers.h"
#include "engine/platform/input.h"
#include "engine/platform/temporary_folder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/kit.h"
#include "garage/shop/skin_manager.h"
#include "match/hud/in_game_panel.h"
#include "match/hud/name_panel.h"
#include "playtest/eyes.h"
#include "playtest/session.h"
#include "scenes/debug/debug_tools.h"
#include "shell/currency_manager.h"
#include "support/ladder.h"
#include "vehicles/controller.h"
#include "vehicles/weapons/tank_gun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace game;
using engine::Prefs;

/// The whole game in its lobby, with the debug tools whatever the build's setting.
class DebugTools : public testing::Test {
protected:
    void Launch(const DebugPanel::Settings& settings = {}) {
        // Preferences are set before the session launches, so that the game starts from these
        // values.
        for (const char* done : {"cons", "LeagueTutorialShowed", "RateUsComplete"})
            Prefs().SetInt(done, 1);
        Prefs().SetInt("lvl", 3);
        Prefs().SetInt("sessionCount", 5);
        Prefs().SetInt("coins", 50);
        session.Launch();
        session.Wait(4);
        gm = &Find<GameManager>();

        // Removes a set that the build already made; otherwise two sets would share the same
        // button names, and the settings given here would not decide alone.
        if (Node* builtIn = engine::SceneRoot().Find("debug_tools")) {
            builtIn->Destroy();
            engine::SceneRoot().Find("debug_stats")->Destroy();
        }
        BuildDebugTools(engine::SceneRoot(), *gm, settings);
    }

    // Waits for each button to become tappable, up to a limit of 10, then gives the screen time to
    // react. A button that never comes throws and ends the test, with a description of the screen.
    void Tap(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) {
            if (!session.WaitUntil([&] { return session.GetHands().TryTap(button); }, 10))
                throw std::runtime_error("cannot press " + button + " among\n" + playtest::DescribeScreen());
            session.Wait(0.4f);
        }
    }

    template <typename T>
    static T& Find() {
        return *engine::SceneRoot().GetInChildren<T>(true).at(0);
    }

    int Gold() const { return gm->Wallet().GetCurrencyCount(CurrencyType::Gold); }

    // Declared before the session, which is given its path, so the folder also outlives the
    // session on destruction.
    engine::TemporaryFolder folder;
    playtest::Session session{{.dataFolder = folder.Path()}, {1280, 720}};
    GameManager* gm = nullptr;
};

TEST_F(DebugTools, TheLadderButtonsWorkEvenWhileThePanelIsDisabled) {
    Launch({.enable = false});
    const int division = test::CupsForDivision(1);
    const int league = test::CupsForDivision(3);
    // The steps build on each other: after the league is removed at league - 1, adding 20 cups
    // gives league + 19 and removing 4 gives league + 15. The gold button comes last and must
    // change neither cups nor gold while the panel is disabled.
    const std::pair<const char*, int> steps[] = {
        {"debug_add_division", division}, {"debug_remove_division", division - 1},
        {"debug_add_league", league},     {"debug_remove_league", league - 1},
        {"debug_add_cups", league + 19},  {"debug_remove_cups", league + 15},
        {"debug_gold", league + 15},
    };
    for (const auto& [button, cups] : steps) {
        Tap({button});
        EXPECT_EQ(Prefs().GetInt("Cups"), cups) << button;
    }
    EXPECT_EQ(Gold(), 50);
}

TEST_F(DebugTools, GoldOutlastsAPurchaseAndAllPartsAreGranted) {
    Launch();
    Tap({"debug_open", "debug_gold", "debug_close", "garage", "category_body", "tubby", "buy"});
    const int price = gm->scene.Player.customizer.itemsCol.at(ItemType::Body)->price;
    // The price must exceed the 50 coins at the start, or the purchase would not prove that the
    // debug gold can be spent. That button adds 100000, hence 100050 - price.
    EXPECT_GT(price, 50);
    EXPECT_EQ(Gold(), 100050 - price);
    EXPECT_EQ(Prefs().GetInt("coins"), Gold());

    Tap({"debug_open", "debug_parts"});
    for (const ShopItem* item : gm->scene.skinManager.items.All())
        EXPECT_TRUE(item->isUnlocked) << item->id;
}

TEST_F(DebugTools, WithAdsOffARewardComesAtOnce) {
    Launch();
    Tap({"debug_open", "debug_no_ads", "debug_close", "garage", "free_gold"});
    EXPECT_GT(Gold(), 50);
}

TEST_F(DebugTools, ASliderEditsThePreviewedPart) {
    Launch();
    const CarItem& body = *gm->scene.Player.customizer.itemsCol.at(ItemType::Body);
    // A copy, because the slider changes the part's own table, which body refers to.
    const StatTable before = body.stats;
    Tap({"garage", "category_body"});
    EXPECT_EQ(body.stats, before);
    EXPECT_TRUE(playtest::ButtonsLabelled("debug_Damage").empty());

    Tap({"debug_Health"});
    EXPECT_GT(body.stats.at(StatType::Health), before.at(StatType::Health));
    EXPECT_TRUE(playtest::IsTextVisible(fmt::format("{:g}", body.stats.at(StatType::Health))));
}

TEST_F(DebugTools, TheSwitchesActOnAMatchAndTheWinButtonEndsIt) {
    Launch();
    // The win button is pressed in the lobby first, and the battle still has to start after it.
    Tap({"debug_open", "debug_win", "battle"});
    ASSERT_TRUE(session.WaitUntil([&] { return gm->scene.Player.isListening; }, 20));

    // Empties the gun and returns the charge that a single frame brings back. Starting from zero
    // each time makes the readings comparable, even exactly equal once the switch is off again.
    const auto refillOfAFrame = [&gun = gm->scene.Player.controller->tankGun, this] {
        gun.curCharge = 0;
        session.RunFrame();
        return gun.curCharge;
    };
    const float usualRefill = refillOfAFrame();
    const Node& interface = Find<InGamePanel>().GetNode();
    const Node& names = Find<NamePanel>().GetNode();

    Tap({"debug_open", "debug_fast_reload", "debug_interface", "debug_names"});
    EXPECT_GT(refillOfAFrame(), usualRefill);
    // The interface is made almost transparent but keeps taking input, so the player can still
    // steer a match with it hidden. The names are really hidden.
    EXPECT_LT(engine::GroupStateOf(interface).alpha, 0.002f);
    EXPECT_TRUE(engine::TakesInput(interface));
    EXPECT_FALSE(engine::IsShown(names));

    // The debug panel is still open here, so debug_open is not tapped again.
    Tap({"debug_fast_reload", "debug_interface", "debug_names"});
    EXPECT_EQ(refillOfAFrame(), usualRefill);
    EXPECT_EQ(engine::GroupStateOf(interface).alpha, 1);
    EXPECT_TRUE(engine::IsShown(names));

    Tap({"debug_win"});
    EXPECT_TRUE(playtest::ButtonsLabelled("debug_win").empty());
    // Launch set the level to 3, so one win makes it 4.
    EXPECT_TRUE(session.WaitUntil([] { return Prefs().GetInt("lvl") == 4; }, 10));
    EXPECT_GT(Prefs().GetInt("Cups"), 0);
}

TEST_F(DebugTools, TheScreenshotKeySavesNumberedPictures) {
    Launch();
    session.Resize({480, 270});
    // Down, up, down: two separate presses, so two pictures. In the file names the number runs
    // straight into the width, as 0 and 480 in 0480x270.
    for (const bool isDown : {true, false, true}) {
        engine::Input::Instance().Push(engine::KeyEvent{engine::Key::F, isDown});
        session.RunFrame();
    }
    for (const char* name : {"/screen  0480x270.png", "/screen  1480x270.png"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + name)) << name;
}

TEST_F(DebugTools, ASwitchOfARowReportsItsIndex) {
    Launch();
    Node& screen = engine::kit::Screen(engine::SceneRoot(), "row", canvases::debug);
    const auto parts = engine::kit::Button(screen, {.name = "third"});
    std::vector<std::pair<bool, int>> heard;
    auto& toggle = parts.node.Add<DebugButton>(parts.button, parts.plate, Color(), Color());
    toggle.Init([&](bool isOn, int index) { heard.emplace_back(isOn, index); }, 2, true);
    Tap({"third", "third"});
    // The switch starts on, so the first tap reports false and the second true. Init itself
    // reports nothing.
    EXPECT_EQ(heard, (std::vector{std::pair{false, 2}, {true, 2}}));
}

} // namespace
