#include "engine/ui/theme.h"

#include "engine/core/maths.h"

namespace engine::theme {

// Multiplying a colour by itself deepens it where a mix with black would muddy it: gold turns to amber.
// Screening it with itself does the same for the light.

Color Darker(Color color, float amount) {
    constexpr Color shade{0.62f, 0.56f, 0.72f};
    return Lerp(color, Lerp(color, color * color, 0.7f) * shade, amount).WithAlpha(color.a);
}

Color Lighter(Color color, float amount) {
    const Color rest = white - color;
    // Only bright colours get some white as well: it would turn a dark one grey.
    const float brightness = (color.r + color.g + color.b) / 3;
    return Lerp(color, Lerp(white - rest * rest, white, 0.45f * brightness * brightness), amount)
        .WithAlpha(color.a);
}

} // namespace engine::theme
