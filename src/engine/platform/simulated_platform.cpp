#include "engine/platform/simulated_platform.h"

#include "engine/platform/data_folder.h"

namespace engine {

SimulatedPlatform::SimulatedPlatform() : SimulatedPlatform(Options{}) {}

SimulatedPlatform::SimulatedPlatform(const Options& options)
    : locale(options.locale), dataFolder(options.dataFolder),
      store(dataFolder.empty() ? Preferences() : Preferences(PrepareStorePath(dataFolder))),
      generator(options.seed), clockBase(options.startTime) {}

DateTime SimulatedPlatform::UtcNow() const {
    // A frame is not a whole number of ticks; counting frames keeps sixty of them at exactly one second.
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
    return clockBase + std::chrono::duration_cast<Ticks>(Frames{framesRun});
}

} // namespace engine
