#pragma once

#include "contracts/common.h"
#include "engine/scene/animator.h"
#include "engine/ui/widget.h"

// Small movements that keep a screen alive. The widgets change only how their node is drawn.
namespace game {

/// Swings its node and all below it to and fro.
class Bob : public engine::Widget {
public:
    struct Swing {
        Vec2 offset{0, 0};
        float degrees = 0;
        /// A share of its height.
        float stretch = 0;
        float period = 1;
        /// A share of the period.
        float lag = 0;
    };

    explicit Bob(Swing swing) : swing(swing) {}

    void Adjust(engine::Appearance& appearance) const override;

private:
    Swing swing;
};

/// Turns its node steadily about the pivot.
class Spin : public engine::Widget {
public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

    void Adjust(engine::Appearance& appearance) const override;

private:
    float degreesPerSecond;
};

/// Lets its node slide into place from `offset` away each time it comes into view.
class SlideIn : public engine::Widget {
public:
    SlideIn(Vec2 offset, float delay) : offset(offset), delay(delay) {}

    void LateUpdate() override;
    void Adjust(engine::Appearance& appearance) const override;

private:
    void OnEnable() override { age = 0; }

    Vec2 offset;
    float delay;
    float age = 0;
};

/// Lets its node spring up, `delay` real seconds after each time that it becomes active.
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

/// How far `time` has come through the span that begins at `start`, from 0 to 1.
inline float ProgressOf(float time, float start, float duration) {
    return Clamp01((time - start) / duration);
}

/// The nodes spring up one after another.
engine::AnimationClip PopInTurn(std::vector<Node*> nodes, float delay);

} // namespace game
