#pragma once

#include "garage/leaderboard/leaderboard_line.h"

namespace engine {
class Animator;
}

namespace game {

/// The player's row as the older list moves it: it swells, counts slowly to its new place, and settles with a
/// bounce.
class TravellingPlayerLine : public StaticPlayerLine {
public:
    struct Motion {
        /// Has the state "ScaleUp".
        engine::Animator& anim;
        float maxScale = 1;
        float scaleTime = 0;
        float transitionTime = 0;
        /// Keeps its height whatever the place.
        bool ignoreTranslate = false;
    };

    TravellingPlayerLine(const Widgets& widgets, engine::Text& totalPointsCount, const Settings& settings,
                         const Motion& motion)
        : StaticPlayerLine(widgets, totalPointsCount, settings), motion(motion) {}

    /// Shows the standing at once, and ends whatever move was under way.
    void Force(const LeaderboardInfo& info);
    /// Swells, then counts and glides to the standing, and calls `onScaleUp` when it has arrived.
    void Lift(const LeaderboardInfo& info, Action onScaleUp);
    void Drop(Action onScaleDown);

private:
    void CountTo(const LeaderboardInfo& info);
    engine::Tween Scale(float scale);

    Motion motion;
};

} // namespace game
