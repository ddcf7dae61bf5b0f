/*
 * Shows the player among invented rivals and plays the journey from one place to another. League
 * events record the cups, and in the lobby or at the load they also refresh the list at once.
 * Elsewhere the new cups wait in `nextCup` until `SetPlayerStartPlace` and `ScrollNewPlace` take
 * them up. A journey fills the rows around the new place, swells the player's row, scrolls the
 * list beneath it and then uncovers the row where it lands. `Init` must come first, as it sets the
 * callbacks and names that the rest uses.
 */
#include "garage/leaderboard/leaderboard_panel.h"

#include "contracts/names.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/scroll_view.h"
#include "garage/leaderboard/tw_animation.h"
#include "garage/leagues/league_callbacks.h"

#include <algorithm>

namespace Quorvane::FakeLeaderboard::Src::UI {

using namespace game;

namespace {

constexpr float listTop = 1;
constexpr float listMiddle = 0.5f;
constexpr float listBottom = 0;
constexpr float travellingScale = 1.1f;
constexpr float scaleTime = 0.3f;

} // namespace

void LeaderboardPanel::Init(LeagueCallbacks& callbacks, Action OnRaitingComplete, GameScreenQuery getScreen,
                            INameManager& names) {
    leagueCallbacks = &callbacks;
    onRaitingComplete = std::move(OnRaitingComplete);
    getscreenTypes = std::move(getScreen);
    nameManager = &names;
    callbacks.OnChangeProgress.Subscribe(*this, &LeaderboardPanel::OnChangeProgress);
    widgets.playerItem.Init(callbacks);
    for (LeaderBoardLine* row : widgets.allLeaders)
        row->Init(callbacks);
    Log::Info("Init Complete");
}

void LeaderboardPanel::SetPlayerStartPlace() {
    totalcups = nextCup;
    // `curplace` is still the old one here; `ScrollNewPlace` replaces it.
    widgets.playerItem.SetLeaderBoardInfo(PlayerModel(curplace));
}

void LeaderboardPanel::ScrollNewPlace() {
    totalcups = nextCup;
    // The exchange hands back the old place as the start of the journey.
    const int oldPlace = std::exchange(curplace, PlaceOf(nextCup));
    Scroll(oldPlace, curplace, onRaitingComplete);
}

void LeaderboardPanel::AddPlace(int places) {
    // A positive number leads down the list, towards higher place numbers.
    Scroll(curplace, curplace + places, {});
}

void LeaderboardPanel::Reset() {
    GetNode().SetActive(true);
    widgets.scrollView.interactable = false;
    widgets.scrollView.Content().SetAnchoredPosition({0, 0});
}

void LeaderboardPanel::OnChangeProgress(const LeagueUiInfo& info, bool onLoad) {
    // Also at the load, or a first match that changes no cups would show the player last, with none.
    nextCup = info.playerTotalCups;
    if (!onLoad && getscreenTypes() != GameScreen::Lobby)
        return;
    totalcups = nextCup;
    curplace = PlaceOf(totalcups);
    // Equal places make `Scroll` refresh the rows without a journey.
    Scroll(curplace, curplace, {});
}

int LeaderboardPanel::PlaceOf(int cups) const {
    return game::PlaceFromCups(cups, settings.maxPlayers, settings.placePerCup);
}

LeaderboardInfo LeaderboardPanel::PlayerModel(int place) const {
    return {place, nameManager->PlayerName.Value(), totalcups, leagueCallbacks->getRankFromCups(totalcups)};
}

LeaderboardInfo LeaderboardPanel::CreateRandomModel(int place) const {
    // Roughly undoes `PlaceOf`, so that rivals' cups fit their places. With 500000 players and 100
    // places per cup, a player with 30 cups is at 497000; the rival at 496999 gets 3000 / 100 =
    // 30, and the one at 497001 gets 2998 / 100 = 29.
    const int placesGained = std::max(settings.maxPlayers - place - 1, 0);
    const int cups = settings.placePerCup == 0 ? 0 : placesGained / settings.placePerCup;
    return {place, nameManager->GetRandomRepeatBotName(), cups, leagueCallbacks->getRankFromCups(cups)};
}

LeaderBoardLine& LeaderboardPanel::FillRows(int newPlace, bool isUp) {
    const int rowCount = static_cast<int>(widgets.allLeaders.size());
    // With 10 rows and a `downIndex` of 3, a fall lands in row 7. Either index must lead to an
    // existing row.
    const int landing = isUp ? settings.upIndex : rowCount - settings.downIndex;
    // First and second place take rows 0 and 1, so that the list starts at place 1.
    const int target = newPlace <= 2 ? newPlace - 1 : landing;
    for (int i = 0; i < rowCount; ++i) {
        // Places run on from row to row: with place 50 in row 2, row 0 shows 48 and row 4 shows
        // 52.
        widgets.allLeaders[i]->SetLeaderBoardInfo(CreateRandomModel(newPlace + i - target));
        widgets.allLeaders[i]->ShowContent(true);
    }
    // Replaces the rival that the loop put into this row.
    widgets.allLeaders[target]->SetLeaderBoardInfo(PlayerModel(newPlace));
    return *widgets.allLeaders[target];
}

void LeaderboardPanel::Scroll(int oldPlace, int newPlace, Action onComplete) {
    // The last journey may still be under way.
    KillTweensOf(*this);
    // The swelling is a tween of the container, not of the panel, so it is stopped separately and
    // its scale put back.
    KillTweensOf(widgets.playerItemContainer);
    widgets.playerItemContainer.SetLocalScale(1);

    const bool isUp = oldPlace >= newPlace;
    newPlace = std::max(newPlace, 1);
    LeaderBoardLine& target = FillRows(newPlace, isUp);
    widgets.playerItem.SetLeaderBoardInfo(PlayerModel(oldPlace));
    if (oldPlace == newPlace) {
        widgets.scrollView.SetNormalizedPosition(listTop);
        widgets.playerItem.AnimatePanel(PlayerModel(newPlace), false);
        return;
    }

    // The landing row stays covered during the journey, or the player would be seen twice.
    target.ShowContent(false);
    widgets.scrollView.interactable = true;
    // From the middle the list has room to run either way: to the top for a climb, to the bottom
    // for a fall.
    widgets.scrollView.SetNormalizedPosition(listMiddle);
    const Action land = [this, &target, onComplete] {
        ScalePlayerRow(1);
        target.ShowContent(true);
        if (onComplete)
            onComplete();
    };
    // The list moves only once the row has swollen. The row then counts to its new place while the
    // list scrolls, each with its own duration.
    ScalePlayerRow(travellingScale).OnComplete([this, newPlace, isUp, land] {
        widgets.playerItem.AnimatePanel(PlayerModel(newPlace), true);
        ScrollRank(isUp, land);
    });
}

void LeaderboardPanel::ScrollRank(bool isUp, Action onArrival) {
    Tween::TwAnimation::Value(
        *this, listMiddle, isUp ? listTop : listBottom,
        [this](float position) { widgets.scrollView.SetNormalizedPosition(position); },
        settings.RankCounterAnimationDuration, 0, std::move(onArrival));
}

// `engine::Tween` is written out because plain `Tween` names a sibling namespace here.
engine::Tween LeaderboardPanel::ScalePlayerRow(float scale) {
    return ScaleTo(widgets.playerItemContainer, scale, scaleTime);
}

} // namespace Quorvane::FakeLeaderboard::Src::UI
