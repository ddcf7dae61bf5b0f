/*
 * Builds the loading screen on a canvas of its own, from back to front: sky, rays, logo, then
 * three swells with the mascot between the first two, and the sign on top. It returns two groups,
 * so the sign can be faded apart from the whole.
 */
#include "scenes/lobby/loading_screen.h"

#include "contracts/layers.h"
#include "engine/render/painter.h"
#include "engine/ui/kit.h"
#include "scenes/flourishes.h"
#include "scenes/motion.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

/// Water that fills its rectangle under a rolling, foam-topped crest. It follows the clock alone, so the
/// waves of one scene carry on in the next.
class Swell : public engine::Graphic {
public:
    Swell(Color color, float waveLength, float speed)
        : Graphic(color), waveLength(waveLength), speed(speed) {}

    void Draw(engine::Painter& painter) const override {
        constexpr float slice = 16;
        constexpr float foamWidth = 9;
        const Rect& box = GetRect().LocalRect();
        // The water under a wave is not convex as a whole, so it is cut into narrow pieces that
        // are. The last may pass the right edge by less than 16: a width of 1000 takes 63 slices
        // and ends at 1008.
        for (float x = box.min.x; x < box.max.x; x += slice)
            engine::DrawConvex(painter, {{x, box.min.y}, {x + slice, box.min.y}, Crest(x + slice), Crest(x)},
                               color, color);
        // A second pass, so that no slice of water covers the foam of its neighbour.
        for (float x = box.min.x; x < box.max.x; x += slice)
            painter.DrawLine(Crest(x), Crest(x + slice), foamWidth, Color::Hex(0xe3f8ff));
    }

private:
    Vec2 Crest(float x) const {
        constexpr float steepness = 0.05f;
        // One wave length passes per period: 300 / 50 gives 6 seconds. A negative speed makes the
        // period negative.
        const float wave = std::sin(2 * engine::pi * (x / waveLength - Time::Cycle(waveLength / speed)));
        // The crest swings about the top edge and so rises past the rectangle, by 15 units for a
        // length of 300.
        return {x, GetRect().LocalRect().max.y + steepness * waveLength * wave};
    }

    float waveLength;
    float speed;
};

void BuildSwell(Node& screen, float height, Color color, float waveLength, float speed) {
    Group(screen, "swell", Along(Edge::Bottom, height)).Add<Swell>(color, waveLength, speed);
}

} // namespace

LoadingScreen BuildLoadingScreen(Node& parent) {
    Node& screen = Screen(parent, "loading_screen", canvases::loading);
    auto& group = screen.Add<engine::CanvasGroup>();
    BuildSky(screen);
    BuildRays(screen, At(Anchor::Center, {0, 230}, {1900, 1900}), theme::white.WithAlpha(0.4f));
    Icon(screen, {.at = At(Anchor::Center, {0, 250}, {1240, 372}), .picture = "brand/logo"})
        .GetNode()
        .Add<Bob>(Bob::Swing{.offset = {0, 8}, .period = 3.4f});

    BuildSwell(screen, 300, Color::Hex(0x56c8f5), 300, 50);
    Icon(screen, {.at = At(Anchor::Bottom, {0, 200}, {440, 352}).WithPivot(), .picture = "brand/mascot"})
        .GetNode()
        .Add<Bob>(Bob::Swing{.offset = {0, 10}, .degrees = 4, .period = 2.4f});
    // Drawn over the mascot, whose picture starts at 200, so that it sits about 30 units deep in
    // the water.
    BuildSwell(screen, 230, Color::Hex(0x22a4ea), 380, -80);
    BuildSwell(screen, 150, Color::Hex(0x1670d0), 460, 110);

    engine::CanvasGroup& sign = Layer(screen, "sign", At(Anchor::Bottom, {0, 30}, {600, 72}));
    Label(sign.GetNode(), {.caption = Tr("LOADING..."), .size = theme::headingText})
        .GetNode()
        .Add<engine::Pulse>();
    return {group, sign};
}

} // namespace game
