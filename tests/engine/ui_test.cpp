/*
 * Drives buttons, sticks, lists, rows and fields with synthetic input and checks what a player
 * would get from them. Input is pushed into the shared Input instance and handled by running a
 * frame, after which a test reads the widget or the string of clicked names. The inspection
 * functions report which widgets can be seen and pressed, and several tests hold those reports
 * against real taps. Layout happens during a frame or in ForceLayout, so positions are read only
 * after one of them when the layout has changed.
 */
#include "engine/platform/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"

#include <algorithm>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

class UiTest : public test::EngineTest {
protected:
    void Send(InputEvent event) {
        Input::Instance().Push(std::move(event));
        // One frame for each event, so a press and its release are never handled together.
        RunFrames(1);
    }

    void Send(Phase phase, Vec2 position, int id = 0) { Send(PointerEvent{phase, id, position}); }

    void Tap(Vec2 position, int id = 0) {
        Send(Phase::Down, position, id);
        Send(Phase::Up, position, id);
    }

    /// A button that notes its name in `clicks`.
    Button& AddButton(Node& parent, const std::string& name, const Placement& at) {
        Button& button = kit::Button(parent, {.name = name, .at = at, .caption = "[" + name + "]"}).button;
        // Each click adds the name, so the string shows both the order and the number of clicks.
        button.onClick.Subscribe(owner, [this, name] { clicks += name; });
        return button;
    }

    kit::ScrollParts AddList(Axis axis) {
        const kit::ScrollParts list =
            kit::Scroll(screen, {.at = Sized({400, 400}), .axis = axis, .spacing = 0});
        // Ten buttons of 200 make 2000 of content in a view of 400, so two fit and 1600 can be
        // scrolled.
        for (int i = 0; i < 10; ++i)
            AddButton(list.content, std::to_string(i), Sized({200, 200}));
        RunFrames(1);
        return list;
    }

    template <typename Stick = Joystick>
    Stick& AddStick(const Placement& at, const JoystickSettings& settings = {}) {
        const kit::StickParts stick = kit::Stick(screen, {.at = at, .size = {300, 300}});
        return stick.node.Add<Stick>(stick.widgets, settings);
    }

    static inspection::VisibleButton Inspect(const std::string& name) {
        const auto buttons = inspection::VisibleButtons();
        const auto found = std::ranges::find(buttons, name, &inspection::VisibleButton::nodeName);
        // A button that is not listed yields an empty value, so callers see neither a press point
        // nor a scroll hint.
        return found != buttons.end() ? *found : inspection::VisibleButton{};
    }

    static Vec2 CentreOf(const Component& widget) { return RectOf(widget).ScreenRect().Center(); }

    Node& screen = kit::Screen(SceneRoot(), "screen", 0);
    std::string clicks;
};

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (Distance(actual, expected) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ")";
}

TEST_F(UiTest, TapsLandWhereButtonsLookOnNarrowAndWideScreens) {
    AddButton(screen, "a", At(Anchor::TopLeft, {30, -30}, {300, 150}));
    AddButton(kit::Group(screen, "strip", Along(Edge::Bottom, 210, {30, 0})), "b",
              At(Anchor::Right, {0, 0}, {300, 150}));

    // The expected boxes show the scaling: the width of 300 becomes 160 on the narrow screen, a
    // factor of 0.533, and stays 300 on the wide one.
    const struct {
        Vec2 screenSize;
        Rect a, b;
    } cases[] = {{{1024, 768}, {{16, 672}, {176, 752}}, {{848, 16}, {1008, 96}}},
                 {{2560, 1080}, {{30, 900}, {330, 1050}}, {{2230, 30}, {2530, 180}}}};
    for (const auto& [screenSize, a, b] : cases) {
        Input::Instance().screenSize = screenSize;
        clicks.clear();
        for (const Rect& box : {a, b})
            for (const Vec2& point : {box.min - 1.f, box.min + 1.f, box.max - 1.f, box.max + 1.f})
                Tap(point);
        EXPECT_EQ(clicks, "aabb") << screenSize.x;
    }
}

TEST_F(UiTest, APressGoesToTheFrontmostWidgetThatTakesInput) {
    Button& behind = AddButton(screen, "b", Sized({300, 200}));
    CanvasGroup& cover = kit::Layer(kit::Screen(SceneRoot(), "popups", 1), "cover");
    Button& front = AddButton(cover.GetNode(), "f", Sized({300, 200}));
    const auto tapped = [&] {
        clicks.clear();
        // Asked before the tap, since the prediction has to match what the tap then does.
        const bool isSaidToBeReachable = inspection::PressPoint(behind).has_value();
        Tap(CentreOf(behind));
        EXPECT_EQ(isSaidToBeReachable, clicks == "b");
        return clicks;
    };

    EXPECT_EQ(tapped(), "f");
    // A disabled button in front still swallows the press; it does not fall through to the one
    // behind.
    front.interactable = false;
    EXPECT_EQ(tapped(), "");
    front.interactable = true;
    cover.interactable = false;
    EXPECT_EQ(tapped(), "");
    // Only giving up raycasts lets presses through. A group that is merely not interactable still
    // blocks them.
    cover.blocksRaycasts = false;
    EXPECT_EQ(tapped(), "b");
    cover.interactable = cover.blocksRaycasts = true;
    // An invisible group or a button scaled to nothing takes no input, even with raycasts blocked.
    cover.alpha = 0;
    EXPECT_EQ(tapped(), "b");
    cover.alpha = 1;
    front.GetNode().SetLocalScale(0);
    EXPECT_EQ(tapped(), "b");
    kit::Dim(cover.GetNode());
    EXPECT_EQ(tapped(), "");
}

TEST_F(UiTest, AButtonClicksOnlyOnAReleaseOverItAndSurvivesItsHandlers) {
    Button& button = AddButton(screen, "a", Sized({300, 200}));
    const Vec2 centre = CentreOf(button);
    Send(Phase::Down, centre);
    // Neither a release away from the button nor a cancelled press counts as a click.
    Send(Phase::Up, {1, 1});
    Send(Phase::Down, centre);
    Send(Phase::Cancel, centre);
    EXPECT_EQ(clicks, "");

    // Runs after the subscriber from AddButton has noted the click. The handler destroys the
    // button it was called from and then throws; the second tap finds nothing to press, so one
    // exception is expected.
    button.onClick.Subscribe(owner, [&] {
        button.GetNode().Destroy();
        throw std::runtime_error("a faulty handler");
    });
    expectedExceptions = 1;
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Joystick& stick = AddStick(Along(Edge::Left, 600));
    Button& button = AddButton(screen, "a", Sized({300, 200}));
    Send(Phase::Down, stick.ScreenPointFor({0.5f, 0}), 1);
    Tap(CentreOf(button), 2);
    // The stick already belongs to finger 1, so a second finger on it changes nothing.
    Tap(stick.ScreenPointFor({-1, 0}), 2);
    // From here on finger 2 is ignored while finger 1 is down, so the button gets no second click.
    Input::Instance().multiTouchEnabled = false;
    Tap(CentreOf(button), 2);

    EXPECT_EQ(clicks, "a");
    EXPECT_TRUE(IsNear(stick.Direction(), {0.5f, 0}));
}

class CountingStick : public Joystick {
public:
    using Joystick::Joystick;

    void OnPointerDown(const Pointer& pointer) override {
        // The background moves under the finger before the base class handles the press, so the
        // press itself counts as the stick's centre.
        background.SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
        Joystick::OnPointerDown(pointer);
        ++presses;
    }

    void OnPointerUp(const Pointer& pointer) override {
        Joystick::OnPointerUp(pointer);
        ++releases;
    }

    int presses = 0;
    int releases = 0;
};

TEST_F(UiTest, AFloatingStickFollowsTheFingerAndComesToRestWhenHidden) {
    auto& stick = AddStick<CountingStick>(Along(Edge::Right, 900));
    const Vec2 rest = CentreOf(stick.Background());
    const Vec2 press{1000, 200};
    Send(Phase::Down, press);
    EXPECT_TRUE(IsNear(CentreOf(stick.Background()), press));
    // Five pixels are too little to count as a push, so the direction stays at zero.
    Send(Phase::Move, press + Vec2{5, 0});
    EXPECT_TRUE(IsNear(stick.Direction(), {0, 0}));
    // The offset is 750 long, far past the rim, so only its direction is kept: -600 / 750 is -0.8
    // and 450 / 750 is 0.6.
    Send(Phase::Move, press + Vec2{-600, 450});
    EXPECT_TRUE(IsNear(stick.Direction(), {-0.8f, 0.6f}));

    // Hiding the screen resets the stick without a call to OnPointerUp, which is why no release is
    // counted, even after the finger lifts.
    screen.Add<CanvasGroup>(0.f);
    Send(Phase::Up, press);
    EXPECT_TRUE(IsNear(stick.Direction(), {0, 0}));
    EXPECT_TRUE(IsNear(CentreOf(stick.Background()), rest));
    EXPECT_EQ(stick.releases, 0);
}

TEST_F(UiTest, KeysPressPushAndReleaseAStick) {
    auto& stick = AddStick<CountingStick>(Fill(), {.followsKeys = true});
    Send(KeyEvent{Key::A, true});
    EXPECT_TRUE(IsNear(stick.Direction(), {-1, 0}));
    // A letter key and an arrow key combine into one diagonal of length 1. The second key changes
    // the direction but is not a second press.
    Send(KeyEvent{Key::Up, true});
    EXPECT_TRUE(IsNear(stick.Direction(), DirectionOf(135)));
    Input::Instance().ReleaseAll();
    RunFrames(2);
    EXPECT_TRUE(IsNear(stick.Direction(), {0, 0}));
    EXPECT_EQ(stick.presses, 1);
    EXPECT_EQ(stick.releases, 1);
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndCoastsNoFurtherThanTheEnd) {
    const kit::ScrollParts list = AddList(Axis::Vertical);
    EXPECT_EQ(list.view.NormalizedPosition(), 1);
    Vec2 finger = *Inspect("1").pressPoint;
    // This point lies below the view, where the next button is cut off, so it must not click.
    Tap(finger - Vec2{0, 140});
    Tap(finger);
    EXPECT_EQ(clicks, "1");

    Send(Phase::Down, finger);
    // The finger moves 400 pixels in steps, which turns the press into a drag; button 1, where it
    // began, gets no click.
    for (int i = 0; i < 4; ++i)
        Send(Phase::Move, finger += Vec2{0, 100});
    Send(Phase::Up, finger);
    EXPECT_NEAR(list.view.NormalizedPosition(), 0.55f, 0.05f);
    RunSeconds(2);
    // Zero is the end of the list. The remaining speed carries it there and no further.
    EXPECT_NEAR(list.view.NormalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(clicks, "1");
}

TEST_F(UiTest, ScrollHintsLeadTheWheelToEitherEnd) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const kit::ScrollParts list = AddList(axis);
        for (const std::string name : {"9", "0"}) {
            ASSERT_FALSE(Inspect(name).pressPoint);
            // The limit of 30 turns of the wheel keeps a hint that never disappears from hanging
            // the test; the press point below would then be missing and value() would throw.
            for (int i = 0; i < 30 && Inspect(name).scrollHint; ++i) {
                const inspection::ScrollHint hint = *Inspect(name).scrollHint;
                Send(WheelEvent{hint.position, hint.notches});
                RunSeconds(0.5f);
            }
            Tap(Inspect(name).pressPoint.value());
        }
        list.view.ScrollTo(RectOf(*list.content.Find("5")));
        EXPECT_TRUE(IsNear(Inspect("5").screenRect.Center(), CentreOf(list.view)));
        // Button 5 fills the middle 200 of the 400, and the 100 left on either side show halves of
        // 4 and 6.
        EXPECT_EQ(inspection::VisibleTexts().size(), 3u);
        // Removed so that the names in the next list are unique.
        list.node.Destroy();
    }
    EXPECT_EQ(clicks, "9090");
}

TEST_F(UiTest, ARowFollowsEveryChangeOfItsChildren) {
    Node& row = kit::Row(screen, {.at = Sized({1000, 100}), .spacing = 10, .padding = 20});
    Node& fixed = kit::Group(row, "fixed", Sized({100, 40}));
    Node& rest = kit::Group(row, "rest");
    const auto restNow = [&] {
        RunFrames(1);
        return RectOf(rest).WorldRect();
    };

    // The row spans -500 to 500. With 20 of padding, the fixed child takes -480 to -380, and after
    // a gap of 10 the other starts at -370 and fills what is left.
    EXPECT_TRUE(IsNear(restNow().min, {-370, -30}));
    EXPECT_TRUE(IsNear(RectOf(fixed).WorldRect().max, {-380, 20}));
    RectOf(fixed).SetSizeDelta({200, 40});
    EXPECT_EQ(restNow().min.x, -270);
    rest.SetSiblingIndex(0);
    EXPECT_EQ(restNow().max.x, 270);
    fixed.SetActive(false);
    EXPECT_EQ(restNow().max.x, 480);
    fixed.SetActive(true);
    EXPECT_EQ(restNow().max.x, 270);

    const Rect before = RectOf(fixed).WorldRect();
    // Reparent keeps the rectangle where it was in the world, and the row closes the gap.
    RectOf(fixed).Reparent(screen);
    EXPECT_EQ(restNow().max.x, 480);
    EXPECT_TRUE(IsNear(RectOf(fixed).WorldRect().min, before.min));

    Text& label = kit::Label(row, {.caption = "1"});
    const float besideShortText = restNow().max.x;
    label.SetText("1000000");
    EXPECT_LT(restNow().max.x, besideShortText - 100);
    label.GetNode().Destroy();
    EXPECT_EQ(restNow().max.x, 480);
}

TEST_F(UiTest, HeightsAreWorkedOutFromWidths) {
    const kit::ScrollParts list = kit::Scroll(screen, {.at = Sized({320, 100}), .spacing = 0});
    Node& grid = kit::Grid(list.content, {.cellSize = {100, 50}, .spacing = {10, 10}});
    for (int i = 0; i < 7; ++i)
        kit::Group(grid, "cell");
    ForceLayout();
    // Three cells of 100 and two gaps of 10 just fit into 320, so seven cells need three rows: 3 *
    // 50 + 2 * 10 = 170.
    EXPECT_TRUE(IsNear(RectOf(list.content).Size(), {320, 170}));
    EXPECT_TRUE(IsNear(grid.Children()[4]->Position(), {0, -35}));

    // One unit less leaves room for two columns, hence four rows and 4 * 50 + 3 * 10 = 230.
    RectOf(list.node).SetSizeDelta({319, 100});
    ForceLayout();
    EXPECT_TRUE(IsNear(RectOf(list.content).Size(), {319, 230}));
}

TEST_F(UiTest, ATextFieldCountsCharactersAndReportsTheEndOfEachEdit) {
    InputField& field = kit::TextField(screen, {.at = Sized({400, 80}), .characterLimit = 4});
    std::vector<std::string> results;
    field.onEndEdit.Subscribe(owner, [&](const std::string& text) { results.push_back(text); });

    // The field has no focus yet, so this text must not reach it.
    Send(TextEvent{"unheard"});
    Tap(CentreOf(field));
    EXPECT_TRUE(Input::Instance().wantsTextInput);
    // The line break is dropped and the limit keeps four characters; backspace then removes the
    // fourth, leaving three.
    Send(TextEvent{"Я\n坦克한글"});
    Send(KeyEvent{Key::Backspace, true});
    Tap({1, 1});
    Tap(CentreOf(field));
    Send(TextEvent{"x"});
    // Escape discards the x, yet the edit still reports its end, with the earlier text.
    Send(KeyEvent{Key::Escape, true});

    EXPECT_EQ(results, (std::vector<std::string>{"Я坦克", "Я坦克"}));
    EXPECT_FALSE(Input::Instance().wantsTextInput);
}

TEST_F(UiTest, ASliderRoundsAndStopsAtItsEnds) {
    Slider& slider = kit::Slider(screen, {.at = Sized({600, 80}), .range = {1, 5, true}});
    std::vector<float> values;
    slider.onValueChanged.Subscribe(owner, [&](float value) { values.push_back(value); });
    Send(Phase::Down, CentreOf(slider));
    // Too short a move to reach the next whole number, so the value stays 3 and no change is
    // reported.
    Send(Phase::Move, CentreOf(slider) + Vec2{20, 0});
    Send(Phase::Move, {5000, 0});
    EXPECT_EQ(values, (std::vector<float>{3, 5}));
}

} // namespace
} // namespace engine
