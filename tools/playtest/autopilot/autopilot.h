#pragma once

#include "playtest/autopilot/tactics.h"

namespace playtest {

class Hands;

/// A middling player. It looks at the field, and acts through the two sticks alone: it takes time to notice
/// and to aim, aims where the target was a moment ago, and its thumb is never exact. Between matches it
/// rests.
class Autopilot {
public:
    Autopilot(Hands& hands, engine::RandomGenerator& whims) : hands(hands), whims(whims) {}

    /// Before each frame.
    void Act();
    /// Takes its thumbs off the sticks.
    void LetGo();

private:
    /// A shot that is being aimed: at a target, or else against the direction in which it shall throw.
    struct Shot {
        engine::Ref<const engine::Node> target;
        Vec2 seenAt{0, 0};
        float angle = 0;
        float error = 0;
        float secondsLeft = 0;
        bool isManoeuvre = false;
    };

    void Drive();
    void Fly();
    void LookForShot();
    void BeginManoeuvre(Vec2 direction);
    void Aim();
    float ThumbError();

    Hands& hands;
    engine::RandomGenerator& whims;
    std::optional<Field> field;
    std::optional<Route> route;
    std::optional<Shot> shot;
    /// Since its last shot.
    float idleSeconds = 0;

    // Seconds until it next does each thing.
    float untilSurvey = 0;
    float untilPlan = 0;
    float untilRescue = 0;
    float untilShot = 0;
};

} // namespace playtest
