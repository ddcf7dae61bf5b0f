/*
 * Computes easing curves from a few base shapes. An Out curve is its In curve turned around, one
 * minus the value at the remaining progress.
 */
#include "engine/core/easing.h"

#include "engine/core/maths.h"

namespace engine {
namespace {

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InBack(float t) {
    constexpr float pullBack = 1.70158f; // Dips to -10 %.
    return t * t * ((pullBack + 1) * t - pullBack);
}

} // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly, which the elastic formula would miss slightly at 1, and keeps the
    // square root in InCirc from going negative.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    // Two half-size parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return 1 - InCirc(rest);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    }
    return t;
}

} // namespace engine
