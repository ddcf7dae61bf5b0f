#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
};

/// Maps progress from 0 to 1 onto the curve; the back and elastic curves overshoot.
float Eased(Ease ease, float t);

} // namespace engine
