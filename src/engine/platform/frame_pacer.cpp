#include "engine/platform/frame_pacer.h"

#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A plain accumulator judders on a 60 Hz display: whenever it hovers at a frame's edge, timer noise makes it
// alternate between none and two. So each picture gets the nearest number of frames to its own length, and
// the debt is settled only once it is well past the half frame at which it could flip back.
int FramePacer::FramesFor(double elapsedSeconds) {
    constexpr double toleratedDebt = 0.85;

    const double elapsed = std::min<double>(elapsedSeconds / Time::step, mostFramesPerPicture);
    debt += elapsed;
    double frames = std::round(elapsed);
    if (std::abs(debt - frames) > toleratedDebt)
        frames = std::clamp<double>(std::round(debt), 0, mostFramesPerPicture);
    debt -= frames;
    return static_cast<int>(frames);
}

} // namespace engine
