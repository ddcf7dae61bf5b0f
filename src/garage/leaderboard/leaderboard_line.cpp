/*
 * Fills the rows of the leaderboard and moves the player's own row to a new place. The shown place
 * and points are stored whenever they are written, so a transition counts on from what is on
 * screen. `Init` must come before the first `SetLeaderBoardInfo`, since the league icon needs the
 * callbacks.
 */
#include "garage/leaderboard/leaderboard_line.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "garage/leagues/league_icon.h"

#include <algorithm>

namespace game {

int PlaceFromCups(int cups, int maxPlayers, int placePerCup) {
    // The product is taken in 64 bits, as it may overflow an int. With 500000 players and 100
    // places per cup, 30 cups give place 497000, while 6000 cups give -100000, which is clamped to
    // 1.
    const std::int64_t place = maxPlayers - std::int64_t{cups} * placePerCup;
    return static_cast<int>(std::clamp<std::int64_t>(place, 1, maxPlayers));
}

void LeaderBoardLine::Init(LeagueCallbacks& leagueCallbacks) {
    widgets.leagueIcon.Init(leagueCallbacks);
}

void LeaderBoardLine::SetLeaderBoardInfo(const LeaderboardInfo& info) {
    ShowPlace(info.place);
    widgets.NameText.SetText(info.nameT);
    if (widgets.scoreText)
        widgets.scoreText->SetText(std::to_string(info.totalPoints));
    widgets.leagueIcon.SetInfo(info.rankInfo);
}

void LeaderBoardLine::ShowContent(bool val) {
    widgets.EmptyInfoLine.alpha = val ? 0 : 1;
}

void LeaderBoardLine::ShowPlace(int value) {
    place = value;
    widgets.PlaceText.SetText(fmt::format("# {}", place));
}

void StaticPlayerLine::AnimatePanel(const LeaderboardInfo& info, bool animated) {
    constexpr float duration = 0.7f;
    engine::RectTransform& rect = RectOf(*this);
    const Vec2 position{rect.AnchoredPosition().x, HeightFor(info.place)};
    // An earlier transition would go on writing its own place, points and position over the new
    // ones.
    transition.Kill();
    if (!animated) {
        rect.SetAnchoredPosition(position);
        ShowPlace(info.place);
        ShowPoints(info.totalPoints);
        return;
    }
    // The place, the points and the height run side by side. The two counters are rewritten by
    // `ShowPlace` and `ShowPoints` at each step.
    transition =
        Sequence(*this)
            .Join(TweenValue(*this, place, info.place, duration, [this](int value) { ShowPlace(value); }))
            .Join(TweenValue(*this, totalpoints, info.totalPoints, duration,
                             [this](int cups) { ShowPoints(cups); }))
            .Join(MoveAnchoredTo(rect, position, duration).SetEase(settings.transitionEase));
}

float StaticPlayerLine::HeightFor(int newPlace) const {
    return newPlace == 1 ? settings.firstY : newPlace == 2 ? settings.secondY : settings.standartY;
}

void StaticPlayerLine::ShowPoints(int value) {
    totalpoints = value;
    totalPointsCount.SetText(std::to_string(value));
}

} // namespace game
