/*
 * Builds the two consent screens, the privacy window and the local question with its two answers.
 * Both start from the same seaside scene, which returns the pieces a screen still has to fill or
 * hand on. Each builder then arranges its own content in the body of the panel. The privacy window
 * ends in a controller that receives the widgets, while the question simply returns its screen and
 * its two buttons.
 */
#include "scenes/services/consent_screens.h"

#include "contracts/layers.h"
#include "engine/render/painter.h"
#include "engine/ui/kit.h"
#include "scenes/flourishes.h"
#include "scenes/motion.h"
#include "scenes/services/pages.h"

namespace game {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;
using Orvet::GDPRWindowController;
using Orvet::HindiBlockController;

/// A picture repeated along the bottom, wide enough for any screen.
Node& Band(Node& screen, Picture picture, float bottom, float height, Color color = theme::white) {
    constexpr float width = 4400;
    engine::Image& band = Icon(
        screen, {.at = At(Anchor::Bottom, {0, bottom}, {width, height}), .picture = picture, .color = color});
    // The divisor is the width of one copy at this height. A picture twice as wide as high, drawn
    // 210 high, is 420 wide and so repeats 4400 / 420, or about 10.5 times, without being
    // stretched.
    const float repeats = width / (height * picture.Size().x / picture.Size().y);
    // Reaching past 1 sideways relies on the texture repeating. The hundredth left off at the top
    // and bottom keeps smoothing from blending in the opposite edge of the picture.
    band.uvRect = Rect{{0, 0.01f}, {repeats, 0.99f}};
    return band.GetNode();
}

// Drifts 36 units to either side of its place. Callers give different periods, so that the clouds
// do not move in step.
void Cloud(Node& screen, Picture picture, Anchor corner, Vec2 offset, float period) {
    Icon(screen, {.at = At(corner, offset, {380, 220}), .picture = picture})
        .GetNode()
        .Add<Bob>(Bob::Swing{.offset = {36, 0}, .period = period});
}

// References into the finished scene, valid only as long as the screen exists. `body` is the free
// area of the panel, where each screen puts its content.
struct Seaside {
    Node& screen;
    engine::Image& logo;
    engine::Image& mascot;
    engine::Text& title;
    Node& body;
};

/// What both screens share: the logo over a coast, and the mascot on an islet beside a panel.
Seaside BuildSeaside(Node& parent, const std::string& name, const std::string& title) {
    // The scenery is added from far to near: sky, clouds, land, a wave, the islet with the mascot,
    // and a last wave before them. A new piece belongs at its depth in this order.
    Node& screen = Screen(parent, name, canvases::consent);
    BuildSky(screen);
    Cloud(screen, "worlds/shared/cloud_wide", Anchor::TopLeft, {60, -70}, 19);
    Cloud(screen, "worlds/shared/cloud_tall", Anchor::TopRight, {-40, -130}, 26);
    Band(screen, "worlds/meadow/far", 130, 520);
    Band(screen, "worlds/meadow/middle", 60, 420);
    // The two waves sway in opposite directions and at different periods. Each begins further
    // below the screen's edge than it rises, 20 against 5 here and 70 against 7 for the nearer
    // one, so no gap opens underneath.
    Band(screen, "worlds/shared/wave", -20, 210, Color::Hex(0x58b8ff))
        .Add<Bob>(Bob::Swing{.offset = {-50, 5}, .period = 7});

    Icon(screen, {.at = At(Anchor::Bottom, {-610, 10}, {660, 275}), .picture = "brand/islet"});
    engine::Image& mascot =
        Icon(screen, {.at = At(Anchor::Bottom, {-605, 226}, {540, 432}), .picture = "brand/mascot"});
    mascot.GetNode().Add<Bob>(Bob::Swing{.offset = {16, 0}, .degrees = 0.8f, .period = 4});
    Band(screen, "worlds/shared/wave", -70, 190, theme::blue)
        .Add<Bob>(Bob::Swing{.offset = {60, 7}, .period = 5});

    // Has the fixed reference size, so the logo and the panel keep their distance from each other
    // on a screen of another shape, while the bands run on to its edges.
    Node& stage = Group(screen, "stage", Sized(engine::Canvas::referenceSize));
    engine::Image& logo = Icon(stage, {.at = At(Anchor::Top, {0, -16}, {900, 270}), .picture = "brand/logo"});
    Node& panel = Panel(stage, {.at = At(Anchor::Center, {290, -150}, {1080, 660})}).GetNode();
    const RibbonParts ribbon =
        Ribbon(panel, {.at = At(Anchor::Top, {0, 50}, {740, 112}), .caption = title, .color = theme::orange});
    // Leaves a body of 1080 - 96 = 984 by 660 - 136 = 524 units. The larger margin at the top
    // keeps the content clear of the ribbon. Both screens place their rows by these numbers, so a
    // change here moves them too.
    return {screen, logo, mascot, ribbon.label, Group(panel, "body", Fill({48, 88, 48, 48}))};
}

engine::Text& Paragraph(Node& parent, const Placement& at, const std::string& text = {}) {
    return Label(parent, {.name = "paragraph",
                          .at = at,
                          .caption = text,
                          .size = 42,
                          .color = theme::cream,
                          .wrap = true,
                          .outlined = false});
}

HindiBlockController& BuildHindiBlock(Node& parent) {
    Node& block = Group(parent, "hindi_block");
    const Placement nameLine = Along(Edge::Top, 52);
    // The short and the long text lie on the same line, the short one with the heading size. The
    // description begins 52 units down, right below that line.
    return block.Add<HindiBlockController>(
        HindiBlockController::Widgets{.shortText = Label(block, {.at = nameLine, .size = theme::headingText}),
                                      .longText = Label(block, {.at = nameLine}),
                                      .description = Paragraph(block, Fill({0, 52, 0, 0}))});
}

} // namespace

GDPRWindowController& BuildGdprWindow(Node& parent, const GDPRWindowController::Fonts& fonts) {
    // The title stays empty, because the ribbon's label goes to the controller as its header.
    const Seaside seaside = BuildSeaside(parent, "gdpr_window", "");
    Node& text = Group(seaside.body, "text", Along(Edge::Top, 228));
    Node& links =
        Row(seaside.body, {.name = "links", .at = Along(Edge::Bottom, 108, {0, 164}), .spacing = 24});
    // Two links of 480 and the spacing of 24 fill the 984 units of the body exactly. Upwards, the
    // accept button takes 136, the links 164 to 272, and the text starts at 524 - 228 = 296.
    const auto link = [&links](const char* name, Picture icon) {
        return kit::Button(links, {.name = name,
                                   .at = Sized({480, 108}),
                                   .caption = " ",
                                   .icon = icon,
                                   .textSize = 36,
                                   .iconSize = 60});
    };
    const ButtonParts terms = link("terms", "icons/document");
    const ButtonParts privacy = link("privacy", "icons/shield");
    const ButtonParts accept = kit::Button(seaside.body, {.name = "accept",
                                                          .at = At(Anchor::Bottom, {0, 0}, {620, 136}),
                                                          .color = theme::gold,
                                                          .textSize = 68,
                                                          .shines = true});

    const GDPRWindowController::Widgets widgets{
        .logoImage = seaside.logo,
        .mascotImage = seaside.mascot,
        .header = seaside.title,
        .mainText = Paragraph(text, Fill()),
        .termsText = terms.label,
        .privacyText = privacy.label,
        .acceptText = accept.label,
        .termsButton = terms.button,
        .privacyButton = privacy.button,
        .acceptButton = accept.button,
        .hindiBlockController = BuildHindiBlock(text),
    };
    // The controller is given the opener as a function, so a link in the settings may name a
    // bundled page as well as an outside address.
    return seaside.screen.Add<GDPRWindowController>(widgets, fonts, OpenLinkOrPage);
}

ConsentQuestion BuildConsentDialog(Node& parent, const ConsentQuestionTexts& texts) {
    const Seaside seaside = BuildSeaside(parent, "consent_dialog", texts.title);
    Icon(seaside.body, {.at = At(Anchor::Top, {0, 0}, {140, 140}), .picture = "icons/shield"});
    Paragraph(seaside.body, Fill({0, 148, 0, 152}), texts.question);

    // Both answers look alike, so that neither is pushed on the player.
    Node& answers = Row(seaside.body, {.name = "answers", .at = Along(Edge::Bottom, 128), .spacing = 24});
    const auto answer = [&answers](const char* name, const std::string& caption) -> engine::Button& {
        return kit::Button(answers,
                           {.name = name, .at = Sized({480, 128}), .caption = caption, .textSize = 52})
            .button;
    };
    // Built in a statement of its own to fix the order in the row. Inside the braces below,
    // `allow` would be evaluated first and the two buttons would change places.
    engine::Button& deny = answer("cmp_deny", texts.deny);
    return {.node = seaside.screen, .allow = answer("cmp_allow", texts.allow), .deny = deny};
}

} // namespace game
