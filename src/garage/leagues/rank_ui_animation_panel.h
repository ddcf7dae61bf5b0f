#pragma once

#include "engine/core/tween.h"
#include "garage/leagues/league.h"
#include "garage/leagues/league_icon.h"

#include <map>

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace game {

/// A league's large emblem.
class UiLeagueGear : public UiDivisionVisualizer {
public:
    /// `anim` has the states "GearRankUp" and "GearRankDown", which call `SetNextDivision`.
    UiLeagueGear(std::vector<Node*> divisionObjects, engine::CanvasGroup& cg, engine::Animator& anim)
        : UiDivisionVisualizer(std::move(divisionObjects)), cg(cg), anim(anim) {}

    void Show(bool val);
    void SetDivision(int div) override;
    void PlayAnimDivision(int div);
    void SetNextDivision() { SetDivision(nextDivision); }

private:
    engine::CanvasGroup& cg;
    engine::Animator& anim;
    int curDiv = 0;
    int nextDivision = 0;
};

/// The emblem between its two wings.
struct UiLeagueVisual {
    void Show(bool val) const;
    void SetDivision(int div) const { UiGear.SetDivision(div); }
    void PlayDivisionAnimated(int div) const { UiGear.PlayAnimDivision(div); }

    engine::CanvasGroup& leftBend;
    engine::CanvasGroup& rightBend;
    UiLeagueGear& UiGear;
};

/// The full-screen ceremony for a change of rank.
class RankUiAnimationPanel : public engine::Component {
public:
    /// `anim` has the states "Waiting", "RankUp", "RankDown", "DivisionUp" and "DivisionDown"; the last four
    /// must end with `Finish`.
    RankUiAnimationPanel(std::map<LeagueType, UiLeagueVisual> leagueContainers, engine::Animator& anim,
                         engine::CanvasGroup& cg)
        : leagueContainers(std::move(leagueContainers)), anim(anim), cg(cg) {}

    void Init(Action onComplete);
    /// Unless it is `fromMenu`, the old rank stands for a moment while the lobby fades in.
    void Show(const LeagueUiInfo& newInfo, bool fromMenu);
    void SetInfo(const LeagueUiInfo& newInfo, bool animated);
    void Hide();
    void ForceHide();

    // The clips' key frames.
    void ChangeLeagueAnim();
    void PlayDivisionAnimPhase();
    void PlaySmallHaptic();
    void PlayHardlHaptic();
    void Finish();

private:
    /// Puts up the emblem of `rank`.
    void ShowRank();

    std::map<LeagueType, UiLeagueVisual> leagueContainers;
    engine::Animator& anim;
    engine::CanvasGroup& cg;
    Action onAnimationComplete;
    const UiLeagueVisual* currentLeague = nullptr;
    /// The rank that is shown, or that the running clip leads to.
    RankInfo rank;
    bool isUp = false;
    /// The wait before the clip, or the fade after it.
    engine::Tween pending;
};

} // namespace game
