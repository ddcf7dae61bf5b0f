/*
 * Carries the player's line from the old place to the new. Lift grows it, starts the count of
 * points and place, and moves it unless ignoreTranslate is set; Drop shrinks it back, and Force
 * shows the result without any of that. The tweens are bound to this component, so Force and Lift
 * can stop what still runs before they begin.
 */
#include "garage/legacy/travelling_player_line.h"

#include "engine/scene/animator.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr float countingTime = 2;

} // namespace

void TravellingPlayerLine::Force(const LeaderboardInfo& info) {
    engine::KillTweensOf(*this);
    GetNode().SetLocalScale(1);
    SetLeaderBoardInfo(info);
    ShowPoints(info.totalPoints);
    if (!motion.ignoreTranslate)
        AnimatePanel(info, false);
}

void TravellingPlayerLine::Lift(const LeaderboardInfo& info, Action onScaleUp) {
    engine::KillTweensOf(*this);
    const engine::Tween move =
        engine::Sequence(*this).Append(Scale(motion.maxScale)).AppendCallback([this, info] {
            // The count starts tweens of its own, which the sequence does not wait for, so
            // onScaleUp can run before countingTime is over.
            CountTo(info);
        });
    if (!motion.ignoreTranslate) {
        engine::RectTransform& rect = RectOf(*this);
        const Vec2 from = rect.AnchoredPosition();
        move.Append(engine::TweenValue(*this, from, {from.x, HeightFor(info.place)}, motion.transitionTime,
                                       [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }));
    }
    move.OnComplete(std::move(onScaleUp));
}

void TravellingPlayerLine::Drop(Action onScaleDown) {
    Scale(1).OnComplete([this, onScaleDown = std::move(onScaleDown)] {
        motion.anim.Play("ScaleUp");
        onScaleDown();
    });
}

void TravellingPlayerLine::CountTo(const LeaderboardInfo& info) {
    engine::TweenValue(*this, totalpoints, info.totalPoints, countingTime,
                       [this](int cups) { ShowPoints(cups); });
    // The line takes on info as a whole only once the place has been counted to its end.
    engine::TweenValue(*this, place, info.place, countingTime, [this](int value) {
        ShowPlace(value);
    }).OnComplete([this, info] { SetLeaderBoardInfo(info); });
}

engine::Tween TravellingPlayerLine::Scale(float scale) {
    // Starts from the current scale, so a line stopped halfway goes on without a jump.
    return engine::TweenValue(*this, GetNode().LocalScale().x, scale, motion.scaleTime,
                              [this](float value) { GetNode().SetLocalScale(value); });
}

} // namespace game
