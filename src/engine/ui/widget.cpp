/*
 * Composes the scaling and fading that widgets add to an `Appearance` when they are drawn.
 */
#include "engine/ui/widget.h"

#include "engine/core/easing.h"
#include "engine/core/time.h"

namespace engine {

void Appearance::ScaleAbout(Vec2 point, float factor) {
    // The offset keeps `point` still: with x = 100 and factor 1.5 it is -50, and 150 - 50 is 100
    // again.
    Apply({{factor, 0}, {0, factor}, point * (1 - factor)});
}

void Appearance::SpringUp(Vec2 point, float startScale, float progress) {
    constexpr float fadeShare = 0.3f;
    ScaleAbout(point, Lerp(startScale, 1.f, Eased(Ease::OutBack, progress)));
    // Fully opaque from progress 0.3 on.
    opacity *= Clamp01(progress / fadeShare);
}

void Pulse::Adjust(Appearance& appearance) const {
    appearance.ScaleAbout(GetRect().LocalRect().Center(), 1 + swell * std::sin(2 * pi * Time::Cycle(period)));
}

} // namespace engine
