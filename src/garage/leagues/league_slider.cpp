/*
 * Draws the cup count, the goal and the fill of the current division whenever the progress
 * changes. The plain bar jumps to the new values. The animated one stores a change made outside
 * the lobby and plays it as a chain, in which PlaySlider and OnCompleteSliderIteration hand over
 * to each other at the division borders. leagueUiInfo is what the bar has finished showing and
 * nextLeagueInfo is the target; the first takes the second's value when the chain ends or OnClose
 * cuts it short.
 */
#include "garage/leagues/league_slider.h"

#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/leagues/league_callbacks.h"
#include "garage/leagues/league_icon.h"

namespace game {
namespace {

// cupsCap is the division's own width, not a cumulative bound: with a startCup of 100 and a
// cupsCap of 50, 120 cups fill 20 / 50 = 0.4. It must not be 0.
float FillOf(const LeagueUiInfo& info) {
    const DevisionInfo& division = info.devisionInfo;
    return static_cast<float>(info.playerTotalCups - division.startCup) /
           static_cast<float>(division.cupsCap);
}

// Negative on the way down. With three divisions per league, {0, 2} to {1, 1} is 3 + 1 - 2 = 2.
int StepsBetween(RankInfo from, RankInfo to) {
    return (to.league - from.league) * divisionsPerLeague + to.devision - from.devision;
}

} // namespace

void LeagueSlider::Init(LeagueCallbacks& callbacks, GameScreenQuery getScreen) {
    leagueCallbacks = &callbacks;
    getscreenTypes = std::move(getScreen);
    // SetSlider is virtual, so a derived bar gets its own override called.
    callbacks.OnChangeProgress.Subscribe(*this, &LeagueSlider::SetSlider);
    widgets.leagueIcon.Init(callbacks);
}

void LeagueSlider::SetSlider(const LeagueUiInfo& info, bool onLoad) {
    if (!onLoad && IsShown(info))
        Log::Info("Equals {}  {}", info.playerTotalCups, leagueUiInfo.playerTotalCups);
    else
        ShowAtOnce(info);
}

bool LeagueSlider::IsShown(const LeagueUiInfo& info) const {
    // The other fields follow from the rank.
    return info.rank == leagueUiInfo.rank && info.rewardCups == leagueUiInfo.rewardCups &&
           info.playerTotalCups == leagueUiInfo.playerTotalCups;
}

void LeagueSlider::ShowAtOnce(const LeagueUiInfo& info) {
    widgets.slider.fillAmount = FillOf(info);
    widgets.leagueIcon.SetInfo(info.rank);
    ShowCups(info.playerTotalCups);
    ShowGoal(info.devisionInfo);
    leagueUiInfo = info;
}

void LeagueSlider::ShowCups(int cups) {
    playerCups = cups;
    widgets.playerCupsProgress.SetText(std::to_string(cups));
}

void LeagueSlider::ShowGoal(const DevisionInfo& division) {
    widgets.divisonCups.SetText(fmt::format("/{}", division.totalCup));
}

void LeagueSliderAnimated::SetSlider(const LeagueUiInfo& info, bool onLoad) {
    if (onLoad || getscreenTypes() == GameScreen::Lobby) {
        LeagueSlider::SetSlider(info, onLoad);
    } else if (IsShown(info)) {
        Log::Info("Equals {}", info.playerTotalCups);
    } else {
        nextLeagueInfo = info;
        // The first change arms the bar and waits for StartAnimateProgress. One that arrives while
        // it is armed starts a run at once, towards the newest target.
        if (std::exchange(needToAnimate, true))
            StartAnimateProgress();
    }
}

void LeagueSliderAnimated::StartAnimateProgress() {
    if (!needToAnimate)
        return;
    StopTweens();
    counterTween = engine::TweenValue(*this, playerCups, nextLeagueInfo.playerTotalCups, animationTime,
                                      [this](int cups) { ShowCups(cups); });

    const int steps = StepsBetween(leagueUiInfo.rank, nextLeagueInfo.rank);
    // The last run has no way to go when it lands on the new division's first cup.
    const bool justMadeIt = steps == 1 && FillOf(nextLeagueInfo) == 0;
    // Crossing two divisions takes three runs, so an animationTime of 3 gives 1 to each.
    const Leg first{.rank = leagueUiInfo.rank,
                    .remaining = std::abs(steps),
                    .duration =
                        justMadeIt ? animationTime : animationTime / static_cast<float>(std::abs(steps) + 1),
                    .isUp = steps > 0};
    const float fill = widgets.slider.fillAmount;
    // A bar already at the edge has no way to run: a loss from the first cup of a division starts
    // directly in the division below.
    if (steps != 0 && fill == (first.isUp ? 1 : 0))
        OnCompleteSliderIteration(first);
    else
        PlaySlider(first, fill);
}

void LeagueSliderAnimated::OnClose() {
    if (!std::exchange(needToAnimate, false))
        return;
    // Tweens left running would overwrite the values shown next.
    StopTweens();
    ShowAtOnce(nextLeagueInfo);
}

void LeagueSliderAnimated::PlaySlider(Leg leg, float start) {
    ShowGoal(leagueCallbacks->getDivisionInfo(leg.rank.league, leg.rank.devision));
    const float edge = leg.isUp ? 1 : 0;
    // Runs before the last go to the edge. From half of one division to 0.3 two divisions higher,
    // the bar goes 0.5 to 1, 0 to 1 and 0 to 0.3.
    const float end = leg.remaining == 0 ? FillOf(nextLeagueInfo) : edge;
    widgets.slider.fillAmount = start;
    sliderTween = engine::TweenValue(*this, start, end, leg.duration, [this](float fill) {
                      widgets.slider.fillAmount = fill;
                  }).OnComplete([this, leg] { OnCompleteSliderIteration(leg); });
}

void LeagueSliderAnimated::OnCompleteSliderIteration(Leg leg) {
    if (leg.remaining-- == 0) {
        leagueUiInfo = nextLeagueInfo;
        return;
    }
    const RankInfo from = leg.rank;
    leg.rank = leagueCallbacks->getPredictibleInfo(from.league, from.devision, leg.isUp);
    widgets.leagueIcon.SetInfo(leg.rank);
    // A league change takes precedence, so one animation plays at most. At the end of the ladder
    // the rank stays the same and none does.
    if (leg.rank.league != from.league)
        anim.Play(leg.isUp ? "LeagueUp" : "LeagueDown");
    else if (leg.rank.devision != from.devision)
        anim.Play(leg.isUp ? "DivUp" : "DivDown");
    // Going up enters the next division empty, going down enters it full.
    PlaySlider(leg, leg.isUp ? 0 : 1);
}

void LeagueSliderAnimated::StopTweens() {
    sliderTween.Kill();
    counterTween.Kill();
}

} // namespace game
