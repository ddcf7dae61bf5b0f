/*
 * Plays tweens, with one clock for each tween or whole sequence. Update adds a step to elapsed and
 * calls Seek, which poses the tween and passes its eased time down to the children. Kill only
 * marks a tween as gone; Update frees it after its loop, so callbacks may kill or add tweens
 * meanwhile.
 */
#include "engine/core/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

TweenState::TweenState(const Object& owner, float duration, std::function<void(float)> apply)
    : owner(owner.GetHandle()), source(typeid(owner).name()), duration(duration), apply(std::move(apply)) {}

void TweenState::Seek(double time) {
    // Summing steps of 1/60 must not cost a whole-frame duration one frame more.
    constexpr double tolerance = 1e-5;
    time -= delay;
    // A child placed at 2 sees 0.5 when its sequence is at 2.5, and waits while this is negative.
    if (time < -tolerance || !IsLive())
        return;

    const bool isOver = time >= duration - tolerance;
    const double progress = isOver || duration <= 0 ? 1 : time / duration;
    const float eased = Eased(ease, static_cast<float>(progress));

    if (apply)
        apply(eased);
    // Infinity finishes the children however the sums rounded. Callbacks may add children or kill
    // this tween, hence the index and the check.
    for (std::size_t i = 0; i < children.size() && IsLive(); ++i)
        children[i]->Seek(isOver ? infinity : eased * duration);

    if (isOver && IsLive()) {
        // Killed before the callback, so the tween already counts as finished there and cannot
        // complete twice.
        Kill();
        if (onComplete)
            onComplete();
    }
}

void TweenState::Place(std::unique_ptr<TweenState> child, float start) {
    if (!child)
        return;
    child->delay = start;
    duration = std::max(duration, child->delay + child->duration);
    children.push_back(std::move(child));
}

void TweenRunner::SetCapacity(int tweens, int sequences) {
    running.reserve(tweens + sequences);
}

Tween TweenRunner::Add(std::unique_ptr<TweenState> tween) {
    return Tween(running.emplace_back(std::move(tween)).get());
}

std::unique_ptr<TweenState> TweenRunner::Take(const TweenState& tween) {
    // The slot stays behind as null, since erasing it would shift the ones Update is walking.
    for (auto& slot : running)
        if (slot.get() == &tween)
            return std::move(slot);
    return nullptr;
}

void TweenRunner::KillAllOf(Handle owner) {
    for (const auto& tween : running)
        if (tween && tween->owner == owner)
            tween->Kill();
}

void TweenRunner::Update() {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState* tween = running[i].get();
        if (!tween || (!tween->unscaled && Time::Scale() == 0))
            continue;
        tween->elapsed += tween->unscaled ? Time::step : Time::Delta();
        try {
            tween->Seek(tween->elapsed);
        } catch (const std::exception& error) {
            tween->Kill();
            Log::EscapedException(tween->source, error);
        }
    }
    std::erase_if(running, [](const auto& tween) { return !tween || !tween->IsLive(); });
}

} // namespace engine
