#pragma once

#include "engine/core/single_instance.h"

#include <cmath>
#include <cstdint>

namespace engine {

/// Game time. Every logic frame is exactly `step` long, whatever the display does.
class Time : public SingleInstance<Time> {
public:
    static constexpr float step = 1.f / 60;

    /// The frame's length in game time: `step` times the time scale.
    static float Delta() { return step * Scale(); }
    static float Scale() { return Instance().scale; }
    /// 0 pauses physics and everything that runs on scaled time.
    static void SetScale(float scale) { Instance().scale = scale; }

    static std::int64_t Frame() { return Instance().frame; }
    /// Seconds since the start, in game time and in real time.
    static double Elapsed() { return Instance().elapsed; }
    static double RealElapsed() { return static_cast<double>(Frame()) / 60; }
    /// How far real time has come through a span that repeats every `period` seconds, from 0 to 1.
    static float Cycle(double period, double secondsAgo = 0) {
        const double cycles = (RealElapsed() - secondsAgo) / period;
        return static_cast<float>(cycles - std::floor(cycles));
    }

    void BeginFrame() {
        ++frame;
        elapsed += scale / 60.0;
    }

private:
    float scale = 1;
    std::int64_t frame = 0;
    double elapsed = 0;
};

} // namespace engine
