#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <map>
#include <string>

namespace engine {

/// One named state of an `Animator`.
struct AnimationClip {
    struct KeyFrame {
        float time;
        Action call;
    };

    float duration = 1;
    bool loops = false;
    /// Poses the object for a time from 0 to `duration`.
    std::function<void(float time)> pose;
    /// Called as their time passes, in list order.
    std::vector<KeyFrame> keyFrames;
};

/// Plays one named clip at a time. It stands still while it is disabled or its node is inactive.
class Animator : public Component {
public:
    enum class Clock { Scaled, Real };

    explicit Animator(Clock clock = Clock::Scaled) : clock(clock) {}

    void AddState(const std::string& name, AnimationClip clip);
    /// Starts the state from its beginning; throws for an unknown name.
    void Play(const std::string& name);
    void Stop() { current = nullptr; }
    /// The state being played, or empty.
    std::string CurrentState() const { return current ? current->first : std::string(); }

    void Update() override;

private:
    using States = std::map<std::string, AnimationClip>;

    Clock clock;
    States states;
    const States::value_type* current = nullptr;
    float time = 0;
    std::size_t nextKeyFrame = 0;
};

} // namespace engine
