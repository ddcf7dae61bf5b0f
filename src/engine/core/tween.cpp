/*
 * Edits the state behind a tween handle, if it is still alive, and hands the same handle back so
 * that calls can be chained. New tweens go to the TweenRunner, which advances them.
 */
#include "engine/core/tween.h"

#include "engine/core/tween_runner.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (state)
        state->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (state)
        state->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state)
        state->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween next) const {
    // Appending 2 s and then 1 s starts them at 0 and 2; a Join after that also starts at 2.
    if (state)
        state->lastAppendedAt = state->duration;
    return Join(next);
}

Tween Tween::Join(Tween other) const {
    // Take removes it from the runner, so that only the sequence advances it.
    if (state && other.state)
        state->Place(TweenRunner::Instance().Take(*other.state), state->lastAppendedAt);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // lastAppendedAt stays put, so a Join after this ignores the interval.
    if (state)
        state->duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    return state ? Append(DelayedCall(*state, 0, std::move(action))) : *this;
}

void Tween::Kill() const {
    if (state)
        state->Kill();
}

Tween TweenProgress(const Object& owner, float duration, std::function<void(float)> apply) {
    return TweenRunner::Instance().Add(std::make_unique<TweenState>(owner, duration, std::move(apply)));
}

Tween DelayedCall(const Object& owner, float seconds, Action action) {
    return TweenProgress(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Sequence(const Object& owner) {
    // It has no length yet, so fill it before its first Update, which would complete it.
    return TweenProgress(owner, 0, nullptr);
}

void KillTweensOf(const Object& owner) {
    TweenRunner::Instance().KillAllOf(owner.GetHandle());
}

} // namespace engine
