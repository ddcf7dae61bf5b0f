/*
 * Plays the ceremony for a new rank: Show puts up the old rank, SetInfo picks the animation, and
 * Finish starts the hold and fade that end in the completion callback. The stored rank changes as
 * the animation starts, while the picture follows in ChangeLeagueAnim or PlayDivisionAnimPhase.
 * Waits and fades share the pending handle, so a new Show can cancel whichever is running. They
 * are unscaled and go on while game time is stopped.
 */
#include "garage/leagues/rank_ui_animation_panel.h"

#include "engine/scene/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget_tweens.h"
#include "shell/setup_controller.h"

namespace game {
namespace {

constexpr float holdTime = 1;
constexpr float fadeTime = 0.3f;

void Vibrate(VibroType type) {
    if (const SetupController* setup = SetupController::FindInstance())
        setup->Vibrate(type);
}

} // namespace

void UiLeagueGear::Show(bool val) {
    cg.alpha = val ? 1 : 0;
}

void UiLeagueGear::SetDivision(int div) {
    curDiv = div;
    // The qualified name calls the base version; without it the method would call itself.
    UiDivisionVisualizer::SetDivision(div);
}

void UiLeagueGear::PlayAnimDivision(int div) {
    nextDivision = div;
    // curDiv still holds the old division here, which gives the direction: from 1 to 2 plays
    // GearRankUp.
    anim.Play(curDiv < div ? "GearRankUp" : "GearRankDown");
}

void UiLeagueVisual::Show(bool val) const {
    leftBend.alpha = rightBend.alpha = val ? 1 : 0;
    UiGear.Show(val);
}

void RankUiAnimationPanel::Init(Action onComplete) {
    onAnimationComplete = std::move(onComplete);
    ForceHide();
    // ShowRank hides just the league it showed last, so the others have to be hidden here once.
    for (const auto& [league, visual] : leagueContainers)
        visual.Show(false);
}

void RankUiAnimationPanel::Show(const LeagueUiInfo& newInfo, bool fromMenu) {
    if (newInfo.rank == rank) {
        Log::Info("SAME");
        return;
    }
    // A ceremony that is still running gives way to this one.
    pending.Kill();
    // rank still has its previous value, so the panel opens on the old rank.
    ShowRank();
    cg.GetNode().SetActive(true);
    cg.alpha = 1;
    anim.Play("Waiting");
    // Outside the menu the old rank stays in view for holdTime first. The lambda copies newInfo,
    // since the caller's reference may be gone by then.
    if (fromMenu)
        SetInfo(newInfo, true);
    else
        pending =
            engine::DelayedCall(*this, holdTime, [this, newInfo] { SetInfo(newInfo, true); }).Unscaled();
}

void RankUiAnimationPanel::SetInfo(const LeagueUiInfo& newInfo, bool animated) {
    const RankInfo old = std::exchange(rank, newInfo.rank);
    if (!animated) {
        ShowRank();
    } else if (old.league == rank.league) {
        isUp = old.devision < rank.devision;
        anim.Play(isUp ? "DivisionUp" : "DivisionDown");
    } else {
        // The league decides before the division: {0, 2} to {1, 0} is RankUp, although the
        // division number falls.
        isUp = old.league < rank.league;
        anim.Play(isUp ? "RankUp" : "RankDown");
    }
}

void RankUiAnimationPanel::Hide() {
    const auto fadeOut = [this] {
        pending = engine::FadeTo(cg, 0, fadeTime).SetEase(engine::Ease::InCirc).Unscaled().OnComplete([this] {
            onAnimationComplete();
            ForceHide();
        });
    };
    pending = engine::DelayedCall(*this, holdTime, fadeOut).Unscaled();
}

void RankUiAnimationPanel::ForceHide() {
    cg.alpha = 0;
    cg.GetNode().SetActive(false);
}

void RankUiAnimationPanel::ChangeLeagueAnim() {
    Log::Info("isUp LeaguaAnim{}", isUp);
    ShowRank();
}

void RankUiAnimationPanel::PlayDivisionAnimPhase() {
    // Works on the league in view, so ShowRank must have run before.
    currentLeague->PlayDivisionAnimated(rank.devision);
}

void RankUiAnimationPanel::PlaySmallHaptic() {
    Vibrate(VibroType::Small);
}

void RankUiAnimationPanel::PlayHardlHaptic() {
    Vibrate(VibroType::Hard);
}

void RankUiAnimationPanel::Finish() {
    Log::Info("Finish");
    Hide();
}

void RankUiAnimationPanel::ShowRank() {
    if (currentLeague)
        currentLeague->Show(false);
    // Throws if the league has no container. The pointer refers into leagueContainers, so that
    // entry must stay in place while it is shown.
    currentLeague = &leagueContainers.at(static_cast<LeagueType>(rank.league));
    currentLeague->SetDivision(rank.devision);
    currentLeague->Show(true);
}

} // namespace game
