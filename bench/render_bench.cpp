/*
 * Times drawing and text layout by themselves, without the game. The drawing benchmark fills a
 * scene with a camera and three sprites, then hands over to TimeDrawing, which draws whatever the
 * scene holds at that moment. The engine and the scene therefore have to be set up first and stay
 * alive until it returns.
 */
#include "engine/engine.h"
#include "engine/platform/simulated_platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// Draws the current scene at 1280x720, after one frame that rasterises its pictures.
void TimeDrawing(benchmark::State& state) {
    const GlWindow window({.hidden = true});
    Renderer renderer;
    renderer.DrawFrame();
    renderer.Finish();
    for (auto _ : state) {
        renderer.DrawFrame();
        // Without waiting for the graphics work, an iteration could end with its picture still in
        // progress.
        renderer.Finish();
    }
    state.counters["drawCalls"] = renderer.DrawCalls();
}

/// The yardstick for drawing: a battle should take at most one and a half times as long.
void DrawThreeFullScreenLayers(benchmark::State& state) {
    SimulatedPlatform platform;
    Engine engine(platform);
    const Vec2 view = SceneRoot().AddChild("camera").Add<Camera>(1.f).VisibleArea().Size();
    const Picture picture = "worlds/meadow/fill";
    // The scale makes the picture fill the view. At 100 pixels per unit, a picture 200 pixels wide
    // covers 2 units, so a view 16 units wide would need a scale of 8.
    for (int layer = 0; layer < 3; ++layer)
        SceneRoot()
            .AddChild("layer")
            .SetLocalScale(view * Picture::pixelsPerUnit / picture.Size())
            .Add<SpriteRenderer>(picture, Sorting{layer}, colors::white.WithAlpha(0.5f));
    TimeDrawing(state);
}
// Real time, since drawing may be done outside the calling thread, whose processor time would miss
// it.
BENCHMARK(DrawThreeFullScreenLayers)->UseRealTime()->Unit(benchmark::kMillisecond);

// Builds a new layout in each pass. DoNotOptimize keeps the compiler from dropping a result that
// nobody reads.
void LayOutLabel(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout(text, {}, {200, 60}).Size());
}
BENCHMARK_CAPTURE(LayOutLabel, Latin, "NEXT LEAGUE 12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LayOutLabel, Arabic, "الدوري التالي 12")->Unit(benchmark::kMicrosecond);

} // namespace
