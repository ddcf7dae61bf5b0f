/*
 * Works the whole pose out from the clock, so no state builds up between frames.
 */
#include "scenes/services/sway.h"

#include <cmath>

namespace game {

void Sway::Adjust(engine::Appearance& appearance) const {
    const double now = Time::RealElapsed();
    // The remainder is taken in double, which keeps the motion smooth as the clock grows. The
    // period must not be zero. With a period of 3, 3.75 seconds give a quarter turn: full reach,
    // no tilt.
    const auto phase = static_cast<float>(std::fmod(now / motion.period, 1)) * 2 * engine::pi;
    const float angle = motion.tilt * std::cos(phase) + static_cast<float>(std::fmod(now * motion.spin, 360));
    engine::Transform& transform = appearance.transform;
    transform.origin += motion.reach * std::sin(phase);
    transform.xAxis = Rotated(transform.xAxis, angle);
    transform.yAxis = Rotated(transform.yAxis, angle);
}

} // namespace game
