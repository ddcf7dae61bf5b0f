#include "engine/audio/audio_mixer.h"
#include "measuring.h"
#include "played_game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench {
namespace {

/// A hundred matches with sound and a picture every three seconds, in MiB. The figures are those of the whole
/// process, so run it alone: --benchmark_filter=Memory
void Memory(benchmark::State& state) {
    constexpr int framesPerPicture = 180;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    for (auto _ : state) {
        PlayedGame game(jungleCups);
        engine::AudioMixer::Instance().OpenDevice();
        Screen screen(PlayedGame::usualSize);
        game.afterFrame = [&screen, frame = 0]() mutable {
            if (frame++ % framesPerPicture == 0)
                screen.Draw();
        };

        for (int match = 1; match <= 100; ++match) {
            game.StartBattle();
            game.RunUntil([&] { return !game.IsFighting(); });
            game.ReturnToLobby();
            if (match == 10 || match == 100) {
                screen.Draw();
                state.counters["resident_after_" + std::to_string(match)] = ResidentMemory();
                state.counters["heap_after_" + std::to_string(match)] = HeapInUse();
            }
        }
        state.counters["peak"] = PeakResidentMemory();
    }
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
