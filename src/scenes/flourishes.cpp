/*
 * Builds small ornaments out of kit widgets, apart from the sky, which paints itself. The sunburst
 * reuses the rays, and the check mark is a kit badge with its own picture and colour.
 */
#include "scenes/flourishes.h"

#include "engine/render/painter.h"
#include "engine/ui/kit.h"
#include "scenes/motion.h"

namespace game {
namespace {

using namespace engine::kit;

class Sky : public engine::Widget {
public:
    Sky() { blocksInput = true; }

    void Draw(engine::Painter& painter) const override {
        constexpr Color horizon = Color::Hex(0xc8efff);
        constexpr Color zenith = Color::Hex(0x3898f5);
        // A little too large, or its smooth edge would let through what is behind.
        const Rect box = GetRect().LocalRect().Grown(2);
        engine::DrawConvex(painter, {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}},
                           horizon, zenith);
    }
};

} // namespace

void BuildSky(Node& parent) {
    Group(parent, "sky").Add<Sky>();
}

engine::Graphic& BuildRays(Node& parent, const Placement& at, Color color) {
    constexpr float degreesPerSecond = -11;
    // The spin turns the node about its pivot, hence WithPivot(). At 11 degrees a second a full
    // turn takes about 33 seconds.
    engine::Image& rays =
        Icon(parent, {.name = "rays", .at = at.WithPivot(), .picture = "icons/glow_rays", .color = color});
    rays.GetNode().Add<Spin>(degreesPerSecond);
    return rays;
}

// The glow covers the middle 70% of each side, from 0.15 to 0.85, and comes after the rays to lie
// over them.
Node& BuildSunburst(Node& parent, const Placement& at, Color color) {
    Node& node = Group(parent, "sunburst", at);
    BuildRays(node, Fill(), color);
    Icon(node, {.at = Between({0.15f, 0.15f}, {0.85f, 0.85f}), .picture = "icons/glow", .color = color});
    return node;
}

// With keepAspect off the picture stretches to whatever shape the placement has.
void BuildStreak(Node& parent, const Placement& at, Color color) {
    Icon(parent, {.name = "streak", .at = at, .picture = "hud/streak", .color = color}).keepAspect = false;
}

Node& BuildCheckMark(Node& parent, const Placement& at) {
    const BadgeDef mark{
        .name = "check", .at = at, .color = theme::green, .icon = "icons/check", .pulses = false};
    return Badge(parent, mark);
}

} // namespace game
