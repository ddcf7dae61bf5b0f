/*
 * Lays out a full-screen advert: a heading, a poster for the product and a footer with the
 * countdown. The builders only create and place widgets, each filling the part of the panel it is
 * handed. At the end the close button, the progress bar and the countdown go to an `AdCard` on the
 * screen's node, which is what the caller gets.
 */
#include "scenes/services/ad_card_view.h"

#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "scenes/flourishes.h"
#include "scenes/motion.h"
#include "services/local/ad_card.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;

void BuildProduct(Node& stage, const Advert& advert) {
    BuildRays(stage, Sized({1700, 1700}), theme::white.WithAlpha(0.5f));
    Icon(stage, {.at = Sized({760, 620}), .picture = "icons/glow", .color = theme::cream});

    // Tilt and swing sit on the group, so the flame and the product picture move as one piece.
    Node& missile = Group(stage, "product", At(Anchor::Center, {60, 0}, {650, 390}));
    missile.SetLocalRotation(12);
    missile.Add<Bob>(Bob::Swing{.offset = {0, 12}, .degrees = 3, .period = 1.3f});
    Icon(missile, {.at = At(Anchor::Center, {-185, 0}, {560, 224}), .picture = "rockets/flame"})
        .GetNode()
        .Add<engine::Pulse>(0.12f, 0.17f);
    Icon(missile, {.picture = advert.picture});

    // The height of a twinkle also sets its pulse: 120 gives 0.8 + 0.2 = 1.0 and -90 gives 0.65.
    // As the four heights differ, the twinkles do not beat together.
    for (const Vec2& place : {Vec2{-420, 120}, Vec2{470, -90}, Vec2{-540, -110}, Vec2{380, 150}})
        Icon(stage, {.at = At(Anchor::Center, place, {84, 84}), .picture = "fx/twinkle"})
            .GetNode()
            .Add<engine::Pulse>(0.35f, 0.8f + place.y / 600);
}

void BuildPoster(Node& panel, const Advert& advert) {
    // The margins of 116 above and 132 below leave room for the heading and the footer, which are
    // anchored to the same panel.
    Node& poster =
        Card(panel, {.name = "poster", .at = Fill({28, 116, 28, 132}), .color = advert.colour}).GetNode();
    Node& stage = Group(poster, "stage", Fill(8));
    // The rays measure 1700 across but the stage only 1400 - 56 - 16 = 1328, so without the clip
    // they would spill over the poster's edge.
    stage.Add<engine::Clip>();
    BuildProduct(stage, advert);

    // The texts hang on the poster and not on the stage, which keeps them out of the clip.
    Label(poster, {.at = Along(Edge::Top, 130, {60, 22}), .caption = Tr(advert.product), .size = 104});
    Label(poster, {.at = Along(Edge::Bottom, 80, {60, 70}),
                   .caption = Tr(advert.slogan),
                   .size = 60,
                   .color = theme::cream});
    // Takes up 28 to 68 units from the bottom edge, just under the slogan, which begins at 70.
    Label(poster, {.at = Along(Edge::Bottom, 40, {60, 28}),
                   .caption = Tr(advert.smallPrint),
                   .size = theme::smallText,
                   .color = theme::ink,
                   .outlined = false});
}

void BuildHeading(Node& panel) {
    Node& heading =
        Row(panel, {.name = "heading", .at = Along(Edge::Top, 72, {40, 26}), .align = Anchor::Left});
    Icon(heading, {.at = Sized({72, 72}), .picture = "icons/play_ad"});
    Label(heading, {.caption = Tr("ADVERTISEMENT"), .size = 44});
}

} // namespace

AdCard& BuildAdCard(Node& parent, const Advert& advert, bool rewarded) {
    Node& screen = Screen(parent, "ad", canvases::ads);
    Dim(screen, theme::dim.WithAlpha(0.92f));
    Node& panel = Panel(screen, {.at = Sized({1400, 940})}).GetNode();
    BuildHeading(panel);
    BuildPoster(panel, advert);
    const ButtonParts close = kit::Button(panel, {.name = "ad_close",
                                                  .at = At(Anchor::TopRight, {26, 30}, {104, 104}),
                                                  .color = theme::red,
                                                  .icon = "icons/close"});

    Node& footer = Row(panel, {.name = "footer", .at = Along(Edge::Bottom, 80, {44, 34}), .spacing = 24});
    // `rewarded` changes nothing but this caption.
    Label(footer, {.caption = rewarded ? Tr("REWARD IN") : Tr("BACK TO THE GAME IN"), .color = theme::muted});
    engine::Text& countdown = Label(footer, {.at = Sized({48, 0}), .size = 60, .color = theme::gold});
    engine::Image& progress = kit::Bar(footer, {.at = Sized({0, 44}), .color = theme::purple});

    return screen.Add<AdCard>(
        AdCard::Widgets{.close = close.button, .progress = progress, .countdown = countdown});
}

} // namespace game
