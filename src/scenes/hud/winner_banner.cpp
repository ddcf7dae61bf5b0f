/*
 * Builds the winner banner as one layer on a given screen and hands its pieces to a
 * FirstPlaceLabel on the same node. The pieces are added from back to front: glow, tilted band,
 * trophy, confetti and button, with the two lines of text hanging on the band. Both texts are left
 * without words here. Curves and times come from the HUD settings, while colours and pictures are
 * fixed in the code.
 */
#include "scenes/hud/end_screens.h"

#include "engine/ui/kit.h"
#include "match/hud/first_place_label.h"
#include "scenes/flourishes.h"
#include "scenes/hud/hud_settings.h"
#include "scenes/motion.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

constexpr float bandTilt = 3;
/// Beyond the edge of the widest screen.
constexpr float offScreen = 2400;

/// Two cannons in the lower corners, and a rain along the top.
Node& BuildConfetti(Node& parent, const HudSettings& settings) {
    constexpr float cannonTilt = 26;
    constexpr int clouds = 7;
    Node& node = Group(parent, "confetti");
    for (const auto& [corner, tilt] :
         {std::pair{Anchor::BottomLeft, -cannonTilt}, {Anchor::BottomRight, cannonTilt}})
        Group(node, "cannon", At(corner, {0, 0}, {0, 0}))
            .SetLocalRotation(tilt)
            .Add<engine::ParticleSystem>(settings.confettiCannon);
    for (int i = 0; i < clouds; ++i) {
        // The middle of one of seven equal strips: 0.5 / 7 = 0.07 of the width for the first
        // cloud, 6.5 / 7 = 0.93 for the last. The rain so spreads evenly on a screen of any width.
        const Vec2 anchor{(static_cast<float>(i) + 0.5f) / clouds, 1};
        Group(node, "cloud", {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = {0, 170}})
            .Add<engine::ParticleSystem>(settings.confettiRain);
    }
    return node;
}

/// The sash that crosses the whole screen, with a golden braid along each edge.
engine::Box& BuildBand(Node& parent) {
    // Negative insets reach outwards: 80 past each side, so that the tilt bares no corner, and
    // from 70 above the middle of the screen to 300 below it.
    Node& node = Group(parent, "band", Between({0, 0.5f}, {1, 0.5f}, {-80, -70, -80, -300}));
    // The braids and the lines of text are children of this node, so they tilt with the cloth.
    node.SetLocalRotation(bandTilt);
    auto& cloth =
        node.Add<engine::Box>(theme::white, engine::BoxStyle{.border = 8, .relief = 0.6f, .shadow = 16});
    for (const Edge edge : {Edge::Top, Edge::Bottom})
        Group(node, "braid", Along(edge, 28))
            .Add<engine::Box>(theme::gold, engine::BoxStyle{.border = 6, .lip = 5, .relief = 0.6f});
    return cloth;
}

} // namespace

FirstPlaceLabel& BuildWinnerBanner(Node& screen) {
    const HudSettings settings = LoadHudSettings();
    engine::CanvasGroup& group = Layer(screen, "winner_banner");
    Node& node = group.GetNode();

    Node& glow = BuildSunburst(node, At(Anchor::Center, {0, 250}, {1500, 1500}), theme::gold.WithAlpha(0.7f));
    engine::Box& band = BuildBand(node);
    engine::Image& trophy = Icon(node, {.name = "trophy", .at = At(Anchor::Center, {0, 276}, {620, 450})});
    trophy.GetNode().Add<SpringUp>(0.2f, 0.f);
    trophy.GetNode().Add<engine::Pulse>(0.025f, 1.8f);
    Node& confetti = BuildConfetti(node, settings);

    // Under the band and not the banner, so that the text also stays behind the trophy and the
    // confetti, though it is made after them.
    Node& lines = Group(band.GetNode(), "lines");
    engine::Text& who =
        Label(lines, {.name = "who", .at = At(Anchor::Center, {0, 92}, {1200, 96}), .size = 80});
    engine::Text& verdict = Label(lines, {.name = "verdict",
                                          .at = At(Anchor::Center, {0, -40}, {1500, 210}),
                                          .size = 184,
                                          .color = Color::Hex(0xffdc5e)});
    const ButtonParts close = Button(node, {.name = "continue",
                                            .at = At(Anchor::Center, {0, -425}, {500, 140}),
                                            .caption = Tr("CONTINUE"),
                                            .color = theme::gold,
                                            .shines = true});

    // Each line of text goes in twice, as a rectangle to be moved and as a label to be written.
    // The band is passed as its box, so its colour can be changed without touching the braid.
    const FirstPlaceLabel::Widgets widgets{
        .cgGroup = group,
        .upperPart = who.GetRect(),
        .downPart = verdict.GetRect(),
        .glow = glow,
        .trophy = trophy,
        .bgImage = band,
        .winnerLabel = who,
        .winnerLabel2 = verdict,
        .CloseButton = close.button,
        .celebration = confetti,
    };
    const FirstPlaceLabel::Settings looks{
        .animCurve = settings.winnerLines.curve,
        .animTime = settings.winnerLines.time,
        .apperglowTime = settings.winnerGlowTime,
        .startPose = offScreen,
        .soloColor = theme::card,
        .sideColors = {theme::red, theme::blue},
        .trophies = {"hud/trophy", "icons/medal_2", "icons/medal_3"},
        .defeatIcon = "icons/flag_white",
    };
    return node.Add<FirstPlaceLabel>(widgets, looks);
}

} // namespace game
