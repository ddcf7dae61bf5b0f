#pragma once

#include "contracts/common.h"
#include "engine/ui/widget.h"

// Movements that are only seen. They are worked out from the real clock while drawing, so they go on during a
// pause and cost a logic frame nothing.
namespace game {

/// Lets its node spring up, `delay` seconds after each time that it becomes active.
class SpringUp : public engine::Widget {
public:
    explicit SpringUp(float delay = 0, float startScale = 0.6f) : delay(delay), startScale(startScale) {}

    void Adjust(engine::Appearance& appearance) const override;

private:
    void OnEnable() override { enabledAt = Time::RealElapsed(); }

    float delay;
    float startScale;
    double enabledAt = 0;
};

/// A glow with slowly turning rays, to go behind something splendid. `at` should be square.
Node& BuildSunburst(Node& parent, const engine::Placement& at, Color color);

/// A band of colour that fades out to the left and to the right, to go behind words.
void BuildStreak(Node& parent, const engine::Placement& at, Color color);

} // namespace game
