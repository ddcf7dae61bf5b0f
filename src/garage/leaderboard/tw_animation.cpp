/*
 * Drives a float through a callback: it waits for the delay, reports the start value, then reports
 * each step up to the end.
 */
#include "garage/leaderboard/tw_animation.h"

#include "engine/core/tween.h"

namespace Quorvane::FakeLeaderboard::Src::Tween {

void TwAnimation::Value(const engine::Component& runner, float from, float to,
                        std::function<void(float)> updateValue, float duration, float delay,
                        engine::Action onComplete) {
    const auto step = [=](float progress) {
        // The last step passes `to` itself, free of rounding. From 0.5 to 0 the length is -0.5, so
        // half way gives 0.25.
        updateValue(progress == 1 ? to : Easing::LinearEaseInOut(progress, from, to - from, 1));
    };
    KillTweensOf(runner);
    Sequence(runner)
        .AppendInterval(delay)
        .AppendCallback([=] { updateValue(from); })
        .Append(TweenProgress(runner, duration, step))
        .OnComplete(std::move(onComplete));
}

} // namespace Quorvane::FakeLeaderboard::Src::Tween
