#pragma once

#include "engine/platform/platform.h"

#include <vector>

namespace engine {

/// A world that does only what it is told: a seeded generator, a clock that runs with the frames, and a
/// record of what the game asked of it.
class SimulatedPlatform : public Platform {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::string locale = "en_US";
        /// Without one the store lives in memory.
        std::string dataFolder;
        DateTime startTime = std::chrono::sys_days{std::chrono::year{2025} / 6 / 2} + std::chrono::hours{12};
    };

    struct Haptic {
        float amplitude;
        float seconds;
    };

    SimulatedPlatform();
    explicit SimulatedPlatform(const Options& options);

    Preferences& Store() override { return store; }
    RandomGenerator& Generator() override { return generator; }
    std::string DataFolder() const override { return dataFolder; }

    DateTime UtcNow() const override;
    DateTime LocalNow() const override { return UtcNow() + utcOffset; }
    std::string Locale() const override { return locale; }
    Reachability NetworkReachability() const override { return reachability; }

    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }

    bool HasAdvancedHaptics() const override { return advancedHaptics; }
    void PlayHaptic(float amplitude, float seconds) override { haptics.push_back({amplitude, seconds}); }
    void Vibrate() override { ++vibrations; }

    void BeginFrame() override { ++framesRun; }

    /// Moves the wall clock, also backwards, without any frame passing.
    void AdvanceClock(Ticks duration) { clockBase += duration; }

    std::string locale;
    Reachability reachability = Reachability::LocalNetwork;
    bool advancedHaptics = false;
    std::chrono::minutes utcOffset{0};

    std::vector<std::string> openedLinks;
    std::vector<Haptic> haptics;
    int vibrations = 0;

private:
    std::string dataFolder;
    Preferences store;
    RandomGenerator generator;
    DateTime clockBase;
    std::int64_t framesRun = 0;
};

} // namespace engine
