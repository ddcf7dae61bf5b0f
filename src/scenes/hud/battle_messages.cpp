/*
 * Builds the messages that appear over a battle and hands their controls to the components that
 * run them. A builder makes its root first, a Layer where the component takes a CanvasGroup for
 * the whole message and a tilted Group for the banners. Then come the children, where later ones
 * lie in front of earlier ones, so the order of calls matters. The component is added last,
 * because its constructor takes references to what was built; labels without a caption are among
 * them.
 */
#include "scenes/hud/battle_messages.h"

#include "engine/scene/animator.h"
#include "engine/ui/kit.h"
#include "match/hud/alert_panel_ui.h"
#include "match/hud/revive_panel.h"
#include "match/hud/waiting_panel.h"
#include "scenes/flourishes.h"
#include "scenes/motion.h"
#include "scenes/services/service_builders.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

/// Above the player, who is always near the middle of the screen.
Placement AbovePlayer(float height, Vec2 size) {
    return At(Anchor::Center, {0, height}, size);
}

/// An icon in front of a turning blast.
void BuildBadge(Node& parent, const Placement& at, Picture icon) {
    Node& badge = Group(parent, "badge", at);
    // Spin sits on the burst's own node, so the icon, its sibling, does not turn with it. The icon
    // takes 22% to 78% of the badge each way, about 99 of 176.
    Icon(badge, {.name = "burst", .picture = "hud/burst"}).GetNode().Add<Spin>(40.f);
    Icon(badge, {.at = Between({0.22f, 0.22f}, {0.78f, 0.78f}), .picture = icon});
}

// Half a sine wave per period, so the last pose equals the first and the loop has no jump: alpha
// 0.55 and scale 1 at 0 s, 1 and 1.16 at 0.3 s, and back again at 0.6 s. The pose keeps references
// to both arguments, so the vignette and the sign must live as long as the clip.
engine::AnimationClip Throb(engine::Image& vignette, Node& sign) {
    constexpr float period = 0.6f;
    const auto pose = [&vignette, &sign](float time) {
        const float beat = std::sin(engine::pi * time / period);
        vignette.color.a = Lerp(0.55f, 1.f, beat);
        sign.SetLocalScale(Lerp(1.f, 1.16f, beat));
    };
    return {.duration = period, .loops = true, .pose = pose};
}

struct Dial {
    engine::Button& button;
    engine::Image& ring;
    engine::Text& seconds;
};

/// A beating heart in a ring that runs out.
Dial BuildReviveDial(Node& parent, const Placement& at) {
    Node& dial = Group(parent, "revive_dial", at);
    dial.Add<engine::Box>(theme::deepPanel,
                          engine::BoxStyle{.radius = engine::infinity, .border = 8, .shadow = 10});
    // The track has the same place as the gold ring and lies under it, so it shows wherever the
    // ring has run out.
    Icon(dial, {.name = "track", .at = Fill(6), .picture = "hud/ring", .color = theme::card});
    engine::Image& ring =
        Icon(dial, {.name = "ring", .at = Fill(6), .picture = "hud/ring", .color = theme::gold});
    ring.fillMethod = engine::FillMethod::Radial;
    Node& heart =
        Icon(dial, {.name = "heart", .at = Fill({58, 68, 58, 48}), .picture = "icons/heart"}).GetNode();
    heart.Add<engine::Pulse>(0.06f, 1.f);
    // The members are filled in from left to right, so the label is created after the heart and
    // lies in front of it. The Button on the root makes the whole dial clickable.
    return {dial.Add<engine::Button>(), ring, Label(dial, {.name = "seconds", .at = Fill(90), .size = 120})};
}

} // namespace

AlertPanelUi& BuildDangerWarning(Node& panel) {
    engine::CanvasGroup& group = Layer(panel, "danger_warning");
    Node& node = group.GetNode();
    engine::Image& vignette =
        Icon(node, {.name = "vignette", .picture = "hud/vignette", .color = theme::red});
    // Keeping the picture's own proportions would leave part of a screen of another shape
    // uncovered.
    vignette.keepAspect = false;

    // Below the player, so that it never meets the frag banner.
    Node& plate =
        Card(node, {.name = "plate", .at = At(Anchor::Center, {0, -185}, {640, 116}), .color = theme::red})
            .GetNode();
    Node& sign =
        Icon(plate, {.at = At(Anchor::Left, {-50, 8}, {160, 160}).WithPivot(), .picture = "icons/warning"})
            .GetNode();
    // The insets keep the words between their neighbours: the sign ends 110 from the left, at -50
    // + 160, and the clock starts 190 from the right, at 172 + 18.
    Label(plate, {.at = Fill({122, 0, 204, 8}), .caption = Tr("DANGER ZONE!"), .size = theme::headingText});
    Node& clock = Well(plate, {.at = Along(Edge::Right, 172, {0, 16, 18, 22})}).GetNode();
    engine::Text& timer = Label(clock, {.name = "seconds",
                                        .at = Fill({24, 0, 8, 0}),
                                        .size = 58,
                                        .color = theme::gold,
                                        .align = Anchor::Left});

    auto& animator = node.Add<engine::Animator>();
    animator.AddState("Throb", Throb(vignette, sign));
    animator.Play("Throb");
    return node.Add<AlertPanelUi>(group, timer, animator);
}

FragVisualizer& BuildFragBanner(Node& panel, const BannerTiming& timing) {
    Node& node = Group(panel, "frag_banner", AbovePlayer(290, {760, 150}));
    node.SetLocalRotation(2);
    // Built first, to lie behind the row; the negative inset makes it wider than the banner.
    BuildStreak(node, Fill({-40, 8}), theme::glass);
    Node& row = Row(node, {.spacing = 12});
    BuildBadge(row, Sized({176, 176}), "icons/skull");
    Node& words = Column(row, {.name = "words", .spacing = -8});
    engine::Text& kind =
        Label(words, {.name = "kind", .at = Sized({0, 84}), .size = 76, .color = theme::gold});
    engine::Text& victim = Label(words, {.name = "victim", .at = Sized({0, 48})});
    return node.Add<FragVisualizer>(kind, victim, timing);
}

GoalText& BuildGoalBanner(Node& panel, const BannerTiming& timing) {
    // Below the player, since the ball is back in play above them at once.
    Node& node = Group(panel, "goal_banner", At(Anchor::Center, {0, -205}, {900, 150}));
    node.SetLocalRotation(3);
    BuildStreak(node, Fill({-160, 10}), theme::cream.WithAlpha(0.92f));
    Node& row = Row(node, {.spacing = 20});
    BuildBadge(row, Sized({190, 190}), "icons/football");
    return node.Add<GoalText>(Label(row, {.name = "goal", .size = 104}), timing);
}

StartBattleText& BuildStartBanner(Node& panel, const BannerTiming& timing) {
    Node& node = Group(panel, "start_banner", AbovePlayer(325, {860, 140}));
    node.SetLocalRotation(3);
    BuildStreak(node, Fill({-160, 10}), theme::glass);
    Node& row = Row(node, {.spacing = 20});
    BuildBadge(row, Sized({190, 190}), "icons/swords");
    Label(row, {.caption = Tr("FIGHT!"), .size = 112, .color = theme::gold});

    // The pill hangs from the banner's lower edge: it is 70 high and reaches 58 below that edge,
    // so it overlaps the banner by 12.
    Node& side =
        Pill(node, {.name = "side", .at = At(Anchor::Bottom, {60, -58}, {420, 70}), .color = theme::panel})
            .GetNode();
    Node& words = Row(side, {.padding = {28, 0, 28, 4}});
    Label(words, {.caption = Tr("YOUR TEAM")});
    return node.Add<StartBattleText>(Label(words, {.name = "team", .size = 46}), side, timing);
}

WaitingPanel& BuildWaitingPanel(Node& panel) {
    engine::CanvasGroup& group = Layer(panel, "waiting");
    Node& node = group.GetNode();
    Dim(node, theme::dim.WithAlpha(0.22f));
    Node& plate = Panel(node, {.at = AbovePlayer(280, {800, 190})}).GetNode();
    Icon(plate, {.at = At(Anchor::Left, {32, 6}, {128, 128}).WithPivot(), .picture = "icons/gear"})
        .GetNode()
        .Add<Spin>(-150.f);
    // The left inset of 176 clears the gear, which ends at 32 + 128 = 160. From the plate's top,
    // the title takes 22 to 86 and the count 88 to 164.
    Label(plate, {.at = Along(Edge::Top, 64, {176, 22, 36, 0}),
                  .caption = Tr("WAITING FOR PLAYERS"),
                  .size = theme::headingText});
    engine::Text& count = Label(plate, {.name = "count",
                                        .at = Along(Edge::Bottom, 76, {176, 0, 36, 26}),
                                        .size = theme::titleText,
                                        .color = theme::gold});
    return node.Add<WaitingPanel>(group, count);
}

RevivePanel& BuildRevivePanel(Node& panel, float countDownTime) {
    engine::CanvasGroup& group = Layer(panel, "revive_offer");
    Node& node = group.GetNode();
    Dim(node);
    // A layer within the layer: the outer one holds the dimming too, the inner one the card alone,
    // so SpringUp scales and fades the card while the dimming stays still.
    engine::CanvasGroup& offer = Layer(node, "offer", At(Anchor::Center, {0, -20}, {800, 840}));
    Node& card = offer.GetNode();
    card.Add<SpringUp>();

    // Built before the Panel, so these rays lie behind the card and come out past its edges.
    BuildSunburst(card, Sized({1500, 1500}), theme::purple.WithAlpha(0.55f));
    Panel(card);
    const Placement dialPlace = At(Anchor::Top, {0, -108}, {360, 360}).WithPivot();
    // These rays share the dial's centre, 288 below the card's top: 680 / 2 - 52 here, 108 + 360 /
    // 2 there. Move both together. They are built after the Panel and before the dial, to lie
    // between the two.
    BuildSunburst(card, At(Anchor::Top, {0, 52}, {680, 680}), theme::gold.WithAlpha(0.4f));
    Ribbon(card, {.at = At(Anchor::Top, {0, 50}, {640, 112}),
                  .caption = Tr("SECOND CHANCE!"),
                  .color = theme::orange});
    const Dial dial = BuildReviveDial(card, dialPlace);
    Label(card, {.at = Along(Edge::Top, 56, {48, 484, 48, 0}),
                 .caption = Tr("Get back into the fight!"),
                 .color = theme::cream});

    const ButtonParts revive = Button(card, {.name = "revive",
                                             .at = At(Anchor::Bottom, {0, 140}, {580, 144}),
                                             .caption = Tr("REVIVE"),
                                             .color = theme::purple,
                                             .icon = "icons/play_ad",
                                             .shines = true});
    revive.node.Add<engine::Pulse>(0.025f);
    CoverWhileNoAd(revive.node, PLACEMENT_TYPE::REVIVE, panel);
    const ButtonParts decline = Button(card, {.name = "decline",
                                              .at = At(Anchor::Bottom, {0, 36}, {360, 88}),
                                              .caption = Tr("NO, THANKS"),
                                              .color = theme::card});
    // The purple button and the dial both go in as revive buttons. The cg member is the whole
    // offer with its dimming, reviveObj the card alone.
    const RevivePanel::Widgets widgets{
        .cg = group,
        .reviveObj = offer,
        .fillImage = dial.ring,
        .countDowntext = dial.seconds,
        .reviveButton = revive.button,
        .reviveButton2 = dial.button,
        .cancelButton = decline.button,
    };
    return node.Add<RevivePanel>(widgets, countDownTime);
}

} // namespace game
