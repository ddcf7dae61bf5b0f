#pragma once

#include "contracts/screens.h"
#include "engine/core/tween.h"
#include "garage/leagues/league.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

class LeagueIcon;
struct LeagueCallbacks;

/// The bar that shows how far the player has come through the current division.
class LeagueSlider : public engine::Component {
public:
    struct Widgets {
        engine::Text& playerCupsProgress;
        engine::Text& divisonCups;
        LeagueIcon& leagueIcon;
        engine::Image& slider;
    };

    explicit LeagueSlider(Widgets widgets) : widgets(widgets) {}

    /// From now on it follows the ladder's progress by itself.
    void Init(LeagueCallbacks& callbacks, GameScreenQuery getScreen);
    virtual void SetSlider(const LeagueUiInfo& info, bool onLoad);

protected:
    bool IsShown(const LeagueUiInfo& info) const;
    void ShowAtOnce(const LeagueUiInfo& info);
    void ShowCups(int cups);
    void ShowGoal(const DevisionInfo& division);

    Widgets widgets;
    LeagueCallbacks* leagueCallbacks = nullptr;
    GameScreenQuery getscreenTypes;
    LeagueUiInfo leagueUiInfo;
    int playerCups = 0;
};

/// The bar of the results screen. It holds a match's change back until it is told to start, and then runs
/// through every division on the way.
class LeagueSliderAnimated : public LeagueSlider {
public:
    /// `anim` has the states "LeagueUp", "LeagueDown", "DivUp" and "DivDown".
    LeagueSliderAnimated(Widgets widgets, engine::Animator& anim, float animationTime)
        : LeagueSlider(widgets), anim(anim), animationTime(animationTime) {}

    void SetSlider(const LeagueUiInfo& info, bool onLoad) override;
    void StartAnimateProgress();
    /// When the results close. A change that was never played out is shown at once.
    void OnClose();

private:
    /// One run of the bar, within one division.
    struct Leg {
        RankInfo rank;
        /// How many more follow it.
        int remaining;
        float duration;
        bool isUp;
    };

    void PlaySlider(Leg leg, float start);
    void OnCompleteSliderIteration(Leg leg);
    void StopTweens();

    engine::Animator& anim;
    float animationTime;
    LeagueUiInfo nextLeagueInfo;
    bool needToAnimate = false;
    engine::Tween sliderTween;
    engine::Tween counterTween;
};

} // namespace game
