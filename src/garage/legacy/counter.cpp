/*
 * Counts a label from the number on show to a new one, keeping that number in animatedValue so
 * that a later count starts from what the label shows.
 */
#include "garage/legacy/counter.h"

#include "engine/core/tween.h"
#include "engine/ui/text.h"
#include "garage/leaderboard/tw_animation.h"

#include <fmt/core.h>

namespace Quorvane::FakeLeaderboard::Src::UI {

void Counter::SetCount(int count) {
    Tween::TwAnimation::Value(
        *this, static_cast<float>(animatedValue), static_cast<float>(count),
        [this](float value) { Show(static_cast<int>(std::floor(value))); }, duration);
}

void Counter::SetCountAtOnce(int count) {
    // A count still running would overwrite the number at its next step.
    engine::KillTweensOf(*this);
    Show(count);
}

std::string Counter::Describe(int number) const {
    return fmt::format(fmt::runtime(format), number);
}

void Counter::Show(int number) {
    animatedValue = number;
    label.SetText(Describe(number));
}

} // namespace Quorvane::FakeLeaderboard::Src::UI
