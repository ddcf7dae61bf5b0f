/*
 * Measures two waits: from starting the program until its loading screen is gone, and for the
 * level of a battle. The first runs the real executable as a child process on a prepared data
 * folder and takes the end time from the log it leaves there. The second plays inside this process
 * through PlayedGame. Both report their own times with SetIterationTime, so the preparations do
 * not count.
 */
#include "engine/platform/simulated_platform.h"
#include "measuring.h"
#include "played_game.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::system_clock;
using Seconds = std::chrono::duration<double>;

/// Runs the game's own program for a while: on the display if there is one, otherwise off screen.
void RunProgram(const std::string& dataFolder, Seconds duration) {
    // The link leads to the running benchmark, so the game is looked for in the same folder,
    // whatever the working directory is.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("cratertide");
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        // Set in the child only, so the benchmark's own environment stays as it was.
        if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", true);
        execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--locale", "en_US",
              nullptr);
        // Reached only if execl failed. Unlike exit, _exit runs no exit handlers and flushes no
        // buffers copied from the parent. The failure then shows up as a missing log line.
        _exit(EXIT_FAILURE);
    }
    // The program gets this long and no longer: a start that takes more time ends in the exception
    // of TimeOfLogLine.
    std::this_thread::sleep_for(duration);
    kill(child, SIGTERM);
    // Waits for the child to end, so the log is no longer being written when it is read and no
    // zombie process remains.
    waitpid(child, nullptr, 0);
}

Clock::time_point TimeOfLogLine(const std::string& dataFolder, const std::string& words) {
    std::ifstream log(dataFolder + "/log.txt");
    for (std::string line; std::getline(log, line);) {
        if (!line.ends_with(words))
            continue;
        // The -1 leaves it to mktime to find out whether daylight saving time applies.
        std::tm local{.tm_isdst = -1};
        double fraction = 0;
        // From "12:00:05.250" get_time takes everything up to the 05, and the remaining ".250" is
        // read as the fraction 0.25.
        std::istringstream(line) >> std::get_time(&local, "%Y-%m-%d %H:%M:%S") >> fraction;
        return Clock::from_time_t(std::mktime(&local)) +
               std::chrono::round<Clock::duration>(Seconds(fraction));
    }
    throw std::runtime_error("the game did not log: " + words);
}

/// From starting the process until the loading screen has faded away.
void StartToLobby(benchmark::State& state) {
    for (auto _ : state) {
        const engine::TemporaryFolder folder;
        // The platform is a temporary that is gone at the end of this statement, before the
        // program opens the same folder.
        StoreReturningPlayer(engine::SimulatedPlatform({.dataFolder = folder.Path()}).Store(), jungleCups);
        // A system clock, because the end is a time of day logged by another process.
        const Clock::time_point start = Clock::now();
        RunProgram(folder.Path(), Seconds(2.5));
        state.SetIterationTime(
            Seconds(TimeOfLogLine(folder.Path(), "The loading screen is gone") - start).count());
    }
}
BENCHMARK(StartToLobby)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

/// The frame that builds a level, and the first picture after it.
void LevelLoad(benchmark::State& state, int cups) {
    for (auto _ : state) {
        PlayedGame game(cups);
        Screen screen(PlayedGame::usualSize);
        game.Press("battle");
        Cost logic{}, picture{};
        // Each pass overwrites both costs, so what remains is the frame after which the level was
        // loaded and the picture that followed it.
        while (!game.IsLevelLoaded()) {
            logic = CostOf([&] { game.RunFrame(); });
            picture = CostOf([&] { screen.Draw(); });
        }
        // Costs are in milliseconds and the library wants seconds: 180 and 20 make 0.2.
        state.SetIterationTime((logic.real + picture.real) / 1000);
        // Replaced in each iteration, so the counters describe the last load, while the reported
        // time is the mean of all three.
        state.counters = {{"logic_ms", logic.real},
                          {"picture_ms", picture.real},
                          {"processor_ms", logic.processor + picture.processor}};
    }
}

void ThreeTimedLoads(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(LevelLoad, meadow, meadowCups)->Apply(ThreeTimedLoads);
BENCHMARK_CAPTURE(LevelLoad, canyon, canyonCups)->Apply(ThreeTimedLoads);
BENCHMARK_CAPTURE(LevelLoad, snow, snowCups)->Apply(ThreeTimedLoads);
BENCHMARK_CAPTURE(LevelLoad, jungle, jungleCups)->Apply(ThreeTimedLoads);
BENCHMARK_CAPTURE(LevelLoad, crystal, crystalCups)->Apply(ThreeTimedLoads);

} // namespace
} // namespace bench
