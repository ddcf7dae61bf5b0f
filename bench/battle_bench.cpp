/*
 * Measures how long the frames and pictures of autopiloted battles and menus take. BattleLogic
 * times PlayedGame::RunFrame alone and draws nothing. The two drawing benchmarks hang a
 * DrawingTrial on the game's afterFrame hook, so a picture follows each logic frame and is timed
 * apart from it. Each run is a single iteration that also contains launching the game and waiting
 * for screens, so the counters carry the result, not the time the library reports.
 */
#include "engine/render/gl_painter.h"
#include "measuring.h"
#include "played_game.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

// The number of living vehicles at which a frame also counts towards mean_of_8_ms.
constexpr int fullField = 8;

// One iteration already holds hundreds of frames or more, and the statistics are taken over those,
// so the library must not pick a count of its own.
void OneRun(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kSecond);
}

/// Processor time of the frames of five battles, the autopilot's thinking included.
void BattleLogic(benchmark::State& state, int cups) {
    constexpr int battles = 5;
    Costs all;
    Costs withFullField;
    for (auto _ : state) {
        PlayedGame game(cups);
        for (int battle = 0; battle < battles; ++battle) {
            // Starting the battle and returning to the lobby lie outside CostOf, so loading the
            // level and tapping through the end screens add nothing to the frame costs.
            for (game.StartBattle(); game.IsFighting();) {
                const Cost cost = CostOf([&] { game.RunFrame(); });
                all.Add(cost);
                // Asked after the frame has run: the frame in which the first of eight vehicles
                // dies counts in the overall mean but not in this one.
                if (game.VehiclesAlive() == fullField)
                    withFullField.Add(cost);
            }
            game.ReturnToLobby();
        }
    }
    state.counters = {{"frames", all.Count()},
                      {"mean_ms", all.Mean().processor},
                      {"mean_of_8_ms", withFullField.Mean().processor},
                      {"worst_ms", all.Worst().processor}};
}
BENCHMARK_CAPTURE(BattleLogic, snow, snowCups)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleLogic, jungle, jungleCups)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleLogic, crystal, crystalCups)->Apply(OneRun);

/// Times the game's pictures against a yardstick, three full-screen textured layers. The two take turns, so
/// that whatever else the machine does slows both alike.
class DrawingTrial {
public:
    explicit DrawingTrial(engine::Vec2i size) : size(size), screen(size) {}

    // For pictures that have to be drawn but belong in no figure, such as those before the battle
    // starts.
    void DrawUntimed() { screen.Draw(); }

    void Draw() {
        // One sample goes to each list per call, so both medians rest on the same number of
        // pictures from the same stretch of time.
        game.Add(CostOf([this] { screen.Draw(); }));
        yardstick.Add(CostOf([this] { DrawThreeLayers(); }));
        mostDrawCalls = std::max(mostDrawCalls, screen.DrawCalls());
    }

    benchmark::UserCounters Figures() const {
        // Needs at least one Draw() before it, as the quantiles cannot be taken of nothing. The
        // ratios divide median by median: 6 ms for the game against 4 ms for the layers gives 1.5.
        return {{"draw_calls", mostDrawCalls},
                {"median_ms", game.Median().real},
                {"p99_ms", game.Quantile(0.99).real},
                {"worst_ms", game.Worst().real},
                {"layers_ms", yardstick.Median().real},
                {"ratio", game.Median().real / yardstick.Median().real},
                {"processor_ratio", game.Median().processor / yardstick.Median().processor}};
    }

private:
    void DrawThreeLayers() {
        painter.BeginFrame(size, engine::colors::black);
        // Half transparent, so each layer has to be blended with what is already there.
        for (int layer = 0; layer < 3; ++layer)
            painter.DrawPicture("worlds/meadow/fill", {{0, 0}, size}, engine::colors::white.WithAlpha(0.5f));
        painter.EndFrame();
        // OpenGL may carry out commands after the call returns. Without this wait the stopwatch
        // would stop too early, and the rest of the work would be charged to the game's next
        // picture.
        screen.Finish();
    }

    engine::Vec2i size;
    // Declared before painter, so the window exists when the painter is built and is still there
    // when it is destroyed.
    Screen screen;
    engine::GlPainter painter;
    Costs game;
    Costs yardstick;
    int mostDrawCalls = 0;
};

/// The first twenty seconds of a battle, in which everything is seen for the first time.
void BattleDrawing(benchmark::State& state, int cups, engine::Vec2i size) {
    constexpr int frames = 20 * 60;
    for (auto _ : state) {
        PlayedGame game(cups, size);
        DrawingTrial trial(size);
        // The way from the lobby into the battle is drawn too, but untimed, so what those screens
        // need at first sight stays out of the figures. The hook is swapped once the match has
        // started.
        game.afterFrame = [&] { trial.DrawUntimed(); };
        game.StartBattle();
        game.afterFrame = [&] { trial.Draw(); };
        // A battle decided early ends the loop, so the figures may rest on fewer than 1200 frames.
        for (int frame = 0; frame < frames && game.IsFighting(); ++frame)
            game.RunFrame();
        state.counters = trial.Figures();
    }
}
BENCHMARK_CAPTURE(BattleDrawing, meadow, meadowCups, PlayedGame::usualSize)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleDrawing, canyon, canyonCups, PlayedGame::usualSize)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleDrawing, snow, snowCups, PlayedGame::usualSize)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleDrawing, jungle, jungleCups, PlayedGame::usualSize)->Apply(OneRun);
BENCHMARK_CAPTURE(BattleDrawing, crystal, crystalCups, PlayedGame::usualSize)->Apply(OneRun);
// Has 2.25 times the pixels of the usual 1280x720, which shows how the cost grows with the size.
BENCHMARK_CAPTURE(BattleDrawing, jungle_1080p, jungleCups, engine::Vec2i(1920, 1080))->Apply(OneRun);

/// The screen behind a button of the lobby, or the lobby itself.
void MenuDrawing(benchmark::State& state, const char* button) {
    constexpr int frames = 3 * 60;
    for (auto _ : state) {
        PlayedGame game(jungleCups);
        DrawingTrial trial(PlayedGame::usualSize);
        // Takes the lobby's first picture out of the figures. The first picture after pressing a
        // button is still timed.
        trial.DrawUntimed();
        game.afterFrame = [&] { trial.Draw(); };
        // Null stays in the lobby. Press runs at least one frame with the hook in place, so a
        // button gives at least 181 samples and the lobby 180.
        if (button)
            game.Press(button);
        for (int frame = 0; frame < frames; ++frame)
            game.RunFrame();
        state.counters = trial.Figures();
    }
}
BENCHMARK_CAPTURE(MenuDrawing, lobby, nullptr)->Apply(OneRun);
BENCHMARK_CAPTURE(MenuDrawing, garage, "garage")->Apply(OneRun);
BENCHMARK_CAPTURE(MenuDrawing, upgrades, "upgrades")->Apply(OneRun);

} // namespace
} // namespace bench
