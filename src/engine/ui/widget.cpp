#include "engine/ui/widget.h"

#include "engine/core/time.h"

namespace engine {

void Appearance::ScaleAbout(Vec2 point, float factor) {
    transform = transform * Transform{{factor, 0}, {0, factor}, point * (1 - factor)};
}

void Pulse::Adjust(Appearance& appearance) const {
    const auto phase = static_cast<float>(std::fmod(Time::RealElapsed(), period)) / period;
    appearance.ScaleAbout(GetRect().LocalRect().Center(), 1 + swell * std::sin(2 * pi * phase));
}

} // namespace engine
