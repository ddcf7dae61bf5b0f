/*
 * Computes small movements from the clock. The widgets alter only the appearance they are handed,
 * while `PopInTurn` sets the scale of the nodes themselves.
 */
#include "scenes/motion.h"

#include "engine/core/easing.h"
#include "engine/ui/canvas_group.h"

namespace game {
namespace {

constexpr float springTime = 0.4f;

} // namespace

void Bob::Adjust(engine::Appearance& appearance) const {
    // Runs from -1 to 1. With a period of 4 and a lag of 0.25 the swing trails an unlagged one by
    // a second.
    const float wave = std::sin(2 * engine::pi * (Time::Cycle(swing.period) - swing.lag));
    appearance.Apply(
        engine::Transform::Of(swing.offset * wave, swing.degrees * wave, {1, 1 + swing.stretch * wave}));
}

void Spin::Adjust(engine::Appearance& appearance) const {
    // At 90 degrees per second a full turn takes 360 / 90 = 4 seconds.
    appearance.Apply(engine::Transform::Of({0, 0}, 360 * Time::Cycle(360 / degreesPerSecond)));
}

void SlideIn::LateUpdate() {
    // Falls back to 0 while hidden, so the slide replays on the next showing, and stops growing
    // once the slide is over.
    age = engine::IsShown(GetNode()) ? std::min(age + Time::step, delay + springTime) : 0;
}

void SlideIn::Adjust(engine::Appearance& appearance) const {
    const float progress = engine::Eased(engine::Ease::OutBack, ProgressOf(age, delay, springTime));
    appearance.Apply(engine::Transform::Of(offset * (1 - progress)));
    // Fully opaque from half progress on; the clamp also absorbs the overshoot of `OutBack`.
    appearance.opacity *= Clamp01(2 * progress);
}

void SpringUp::Adjust(engine::Appearance& appearance) const {
    constexpr float duration = 0.32f;
    const auto age = static_cast<float>(Time::RealElapsed() - enabledAt);
    appearance.SpringUp(GetRect().LocalRect().Center(), startScale, ProgressOf(age, delay, duration));
}

engine::AnimationClip PopInTurn(std::vector<Node*> nodes, float delay) {
    constexpr float interval = 0.08f;
    // Five nodes without delay give 0.8 seconds; the last starts at 0.32 and settles at 0.72.
    const float duration = delay + interval * static_cast<float>(nodes.size()) + springTime;
    const auto pose = [nodes = std::move(nodes), delay](float time) {
        float start = delay;
        for (Node* node : nodes) {
            node->SetLocalScale(engine::Eased(engine::Ease::OutBack, ProgressOf(time, start, springTime)));
            start += interval;
        }
    };
    return {.duration = duration, .pose = pose};
}

} // namespace game
