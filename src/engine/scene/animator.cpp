/*
 * Moves one clip's time on, poses the object for it, then calls the key frames that are due. Those
 * calls may play or stop a clip, so each is followed by a check that the update still applies. At
 * its end a looping clip starts over and others stop.
 */
#include "engine/scene/animator.h"

#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Animator::AddState(const std::string& name, AnimationClip clip) {
    states[name] = std::move(clip);
}

void Animator::Play(const std::string& name) {
    const auto state = states.find(name);
    if (state == states.end())
        throw std::invalid_argument("the animator has no state " + name);
    current = &*state;
    time = 0;
    nextKeyFrame = 0;
    if (current->second.pose)
        current->second.pose(0);
}

void Animator::Update() {
    const float elapsed = clock == Clock::Real ? Time::step : Time::Delta();
    if (!current || elapsed == 0)
        return;
    const AnimationClip& clip = current->second;
    const float now = time = std::min(time + elapsed, clip.duration);
    if (clip.pose)
        clip.pose(now);

    while (nextKeyFrame < clip.keyFrames.size() && clip.keyFrames[nextKeyFrame].time <= now) {
        clip.keyFrames[nextKeyFrame++].call();
        const bool wasInterrupted = !current || time != now;
        if (wasInterrupted)
            return;
    }

    if (now < clip.duration)
        return;
    // Time beyond the end is dropped: at 0.95 of 1, a step of 0.1 restarts at 0, not 0.05.
    time = 0;
    nextKeyFrame = 0;
    if (!clip.loops)
        Stop();
}

} // namespace engine
