#pragma once

#include "engine/core/easing.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"

#include <type_traits>

namespace engine {

class TweenState;

/// A handle to a running animation of some value, or to a sequence of them. A tween makes its first step in
/// the next tween phase, runs linearly on scaled time unless told otherwise, and dies with its owner.
/// Calls on a finished or empty handle do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    Tween SetEase(Ease ease) const;
    /// Runs on real time, also while the game is paused.
    Tween Unscaled() const;
    Tween OnComplete(Action action) const;

    /// For a `Sequence`: plays `next` after everything so far, at the sequence's own pace.
    Tween Append(Tween next) const;
    /// For a `Sequence`: plays `other` together with what was appended last.
    Tween Join(Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsPlaying() const { return bool(state); }
    /// Stops where it stands, without completing.
    void Kill() const;

private:
    Ref<TweenState> state;
};

/// Calls `apply` every frame with the eased progress from 0 to 1.
Tween TweenProgress(const Object& owner, float duration, std::function<void(float)> apply);

template <typename T>
Tween TweenValue(const Object& owner, T from, std::type_identity_t<T> to, float duration,
                 std::type_identity_t<std::function<void(T)>> set) {
    return TweenProgress(owner, duration,
                         [=](float t) { set(t == 1 ? to : static_cast<T>(Lerp(from, to, t))); });
}

/// Like `TweenValue`, from whatever `get` answers when the tween makes its first step.
template <typename T>
Tween TweenTo(const Object& owner, std::type_identity_t<std::function<T()>> get, T to, float duration,
              std::type_identity_t<std::function<void(T)>> set) {
    return TweenProgress(owner, duration, [=, from = T{}, started = false](float t) mutable {
        if (!std::exchange(started, true))
            from = get();
        set(t == 1 ? to : static_cast<T>(Lerp(from, to, t)));
    });
}

Tween DelayedCall(const Object& owner, float seconds, Action action);
Tween Sequence(const Object& owner);
void KillTweensOf(const Object& owner);

} // namespace engine
