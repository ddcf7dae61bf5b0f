#pragma once

#include "contracts/common.h"

namespace Quorvane::FakeLeaderboard::Src::Tween {

namespace Easing {

/// `max` is the length of the way, not its end.
constexpr float LinearEaseInOut(float elapsedTime, float min, float max, float duration) {
    return elapsedTime * max / duration + min;
}

} // namespace Easing

namespace TwAnimation {

/// Runs a value from `from` to `to` on game time. A component runs one at a time: whatever tween it owns is
/// stopped first, and never completes.
void Value(const engine::Component& runner, float from, float to, std::function<void(float)> updateValue,
           float duration, float delay = 0, engine::Action onComplete = {});

} // namespace TwAnimation

} // namespace Quorvane::FakeLeaderboard::Src::Tween
