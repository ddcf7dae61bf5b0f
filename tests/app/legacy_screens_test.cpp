/*
 * Puts the older panels on a canvas of their own, beside a full set of running screens, and plays
 * their animations frame by frame. Each test builds the few nodes its panel needs, triggers it,
 * and looks at what is shown or takes input at chosen moments.
 */
#include "app/legacy/start_buttons_flip.h"
#include "app/legacy/start_controller_selector.h"
#include "app/legacy/start_panel.h"
#include "app/legacy/ui_lose_panel.h"
#include "app/settings/setup_panel.h"
#include "engine/ui/kit.h"
#include "screens_fixture.h"

namespace game {
namespace {

using namespace engine::kit;

class LegacyScreens : public ScreensFixture {
protected:
    LegacyScreens() { Launch({{"TutorialCount", 10}}); }

    // Initialised before the constructor body, when `run` is still empty, so it hangs under the
    // scene root and not under the run's own node.
    Node& canvas = Screen(engine::SceneRoot(), "legacy", canvases::popUps);
};

TEST_F(LegacyScreens, TheControlPickerTakesOnePickAndFliesToTheGear) {
    engine::CanvasGroup& group = Layer(canvas, "picker");
    Node& node = group.GetNode();
    engine::Graphic& background = Icon(node, {});
    Node& panel = Row(node);
    std::vector<ControlButton*> buttons;
    for (const JoysticMode mode : engine::EnumValues<JoysticMode>()) {
        const ButtonParts parts = Button(panel, {.name = std::string(NameOf(mode))});
        buttons.push_back(&parts.node.Add<ControlButton>(mode, parts.button, Group(parts.node, "outline")));
    }
    Node& icon = Group(node, "icon", Sized({80, 80}));
    Node& gear = *run->root.Find("settings");
    SetupCanvas& settings = *run->root.GetInChildren<SetupCanvas>().at(0);
    auto& picker = node.Add<StartControllerSelector>(
        StartControllerSelector::Widgets{group, background, panel, buttons, icon, gear, settings},
        StartControllerSelector::Settings{});
    std::vector<std::pair<JoysticMode, bool>> picks;
    SetupCallbacks hub;
    hub.ChaingeJoystic = [&](JoysticMode mode, bool firstTime) { picks.emplace_back(mode, firstTime); };

    picker.Init(hub);
    picker.Show(true);
    EXPECT_FALSE(engine::IsShown(settings.GetNode()));
    // Every button is clicked before a single frame passes, so the later clicks arrive while the
    // panel is still up. Only one pick may reach the callback.
    for (ControlButton* button : buttons)
        button->GetNode().Get<engine::Button>()->Click();
    RunSeconds(3);

    EXPECT_EQ(picks, (decltype(picks){{JoysticMode::OneAxis, true}}));
    EXPECT_LT(Distance(icon.Position(), gear.Position()), 1);
    EXPECT_TRUE(engine::IsShown(settings.GetNode()));
    EXPECT_FALSE(engine::IsShown(node));
}

TEST_F(LegacyScreens, TheLastMainHintServesLaterLevelsAndAnExtraHintGoesEvenInAPause) {
    Node& first = Group(canvas, "first");
    Node& last = Group(canvas, "last");
    Node& extra = Group(canvas, "extra");
    auto& hints = canvas.Add<StartPanel>(std::vector{&first, &last}, std::map<int, Node*>{{1, &extra}});
    // There are two main hints, so 7 is past the end and falls back to the last one.
    hints.ShowTutorial(0, 7);
    EXPECT_FALSE(engine::IsShown(first));
    EXPECT_TRUE(engine::IsShown(last));

    // With the scale at 0 the hint must still come and go. It is there after 1.9 seconds and gone
    // after 2.1, so its time does not follow the game's clock.
    Time::SetScale(0);
    hints.ShowTutorial(1, 1);
    RunSeconds(1.9f);
    EXPECT_TRUE(engine::IsShown(extra));
    RunSeconds(0.2f);
    EXPECT_FALSE(engine::IsShown(extra));
}

TEST_F(LegacyScreens, TheLosePanelSurvivesBeingReopenedAsItCloses) {
    Node& node = Group(canvas, "lose_panel");
    auto& panel = node.Add<UiLosePanel>(Label(node, {}));
    panel.SetInfo(4);
    panel.ClosePanel();
    // Five frames leave the closing under way. What remains of it must not hide the panel that is
    // reopened now, which the check a second later would show. The 4 given above is counted from
    // zero, hence "LEVEL 5".
    RunFrames(5);
    panel.OpenPanel();
    RunSeconds(1);
    EXPECT_TRUE(test::Sees("LEVEL 5 FAIL"));
    panel.ClosePanel();
    RunSeconds(1);
    EXPECT_FALSE(engine::IsShown(node));
}

TEST_F(LegacyScreens, TheStartButtonsTakePressesOnlyOnceTheyHaveTurned) {
    Node& single = Group(canvas, "single");
    engine::CanvasGroup& split = Layer(canvas, "split");
    ShowButtonsAnim(single, split, 1, engine::Ease::Linear);
    // At 1.5 seconds the old button is gone but the new ones are still turning, and a press must
    // not get through. By 2.5 seconds they are at full scale and take input.
    RunSeconds(1.5f);
    EXPECT_FALSE(engine::IsShown(single));
    EXPECT_FALSE(engine::TakesInput(split.GetNode()));
    RunSeconds(1);
    EXPECT_TRUE(engine::TakesInput(split.GetNode()));
    EXPECT_EQ(split.GetNode().LocalScale(), Vec2(1));
}

} // namespace
} // namespace game
