#pragma once

#include "engine/core/single_instance.h"
#include "engine/core/tween.h"

#include <memory>

namespace engine {

/// One tween's timeline: its own `apply`, and for a sequence the tweens placed along it.
class TweenState : public Object {
public:
    TweenState(const Object& owner, float duration, std::function<void(float)> apply);

    bool IsLive() const { return GetHandle().IsAlive() && owner.IsAlive(); }
    void Kill() { Expire(); }
    /// Poses everything for that many seconds after the start, and completes at the end.
    void Seek(double time);
    void Place(std::unique_ptr<TweenState> child, float start);

    Handle owner;
    const char* source;
    float duration;
    /// From the start of the sequence that holds it.
    float delay = 0;
    float lastAppendedAt = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    Action onComplete;

private:
    std::function<void(float)> apply;
    std::vector<std::unique_ptr<TweenState>> children;
};

/// Advances all tweens once a frame, oldest first.
class TweenRunner : public SingleInstance<TweenRunner> {
public:
    /// Makes room up front; more tweens than that still work.
    void SetCapacity(int tweens, int sequences);

    Tween Add(std::unique_ptr<TweenState> tween);
    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(const TweenState& tween);
    void KillAllOf(Handle owner);
    void Update();

private:
    std::vector<std::unique_ptr<TweenState>> running;
};

} // namespace engine
