/*
 * Scales and fades a node in while it is drawn, and builds the glows and streaks that lie behind
 * other widgets.
 */
#include "scenes/hud/flourishes.h"

#include "engine/core/easing.h"
#include "engine/ui/kit.h"
#include "scenes/motion.h"

namespace game {

using namespace engine::kit;

void SpringUp::Adjust(engine::Appearance& appearance) const {
    constexpr float duration = 0.32f;
    constexpr float fadeShare = 0.25f;
    // Negative until the delay is over, which clamps to 0 and keeps the node invisible at
    // startScale. After that the opacity is full at 0.08 s, while the scale overshoots 1 and
    // settles at 0.32 s.
    const float progress = Clamp01((static_cast<float>(Time::RealElapsed() - enabledAt) - delay) / duration);
    appearance.ScaleAbout(GetRect().LocalRect().Center(),
                          Lerp(startScale, 1.f, Eased(engine::Ease::OutBack, progress)));
    appearance.opacity *= Clamp01(progress / fadeShare);
}

Node& BuildSunburst(Node& parent, const Placement& at, Color color) {
    Node& node = Group(parent, "sunburst", at);
    Icon(node, {.name = "rays", .picture = "icons/glow_rays", .color = color}).GetNode().Add<Spin>(-14.f);
    Icon(node, {.name = "glow",
                .at = Between({0.15f, 0.15f}, {0.85f, 0.85f}),
                .picture = "icons/glow",
                .color = color});
    return node;
}

void BuildStreak(Node& parent, const Placement& at, Color color) {
    Icon(parent, {.name = "streak", .at = at, .picture = "hud/streak", .color = color}).keepAspect = false;
}

} // namespace game
