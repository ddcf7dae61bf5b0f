/*
 * Keeps the player's place on the ladder in step with the cups. A change on loading or in the
 * lobby is shown at once; one on another screen is held back until ShowNewPlace, which drops the
 * cups, lifts the travelling line, scrolls the list and lowers the line into its row. The cups on
 * show are in totalcups and the last reported ones in nextCup. Standing is worked out from
 * totalcups, which must therefore be updated first.
 */
#include "garage/legacy/scroll_iiter.h"

#include "garage/leagues/league_callbacks.h"
#include "garage/legacy/leader_board_scroll.h"
#include "garage/legacy/prize_cup.h"
#include "garage/legacy/travelling_player_line.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr float rowsDelay = 0.1f;
/// Under the last place, so that it too can be scrolled to the player's row.
constexpr int spareRows = 3;

} // namespace

void ScrollIiter::Init(LeagueCallbacks& callbacks, GameScreenQuery getScreen, Action onComplete) {
    leagueCallbacks = &callbacks;
    getscreenTypes = std::move(getScreen);
    onRaitingComplete = std::move(onComplete);
    widgets.emptyPlayerLine.Init(callbacks);
    widgets.adapterN.Init(callbacks);
    callbacks.OnChangeProgress.Subscribe(*this, &ScrollIiter::OnChangeProgress);
    engine::DelayedCall(*this, rowsDelay, [this] { GenerateRows(); });
}

void ScrollIiter::GenerateRows() {
    std::vector<LeaderboardInfo> models;
    // With maxPlayers 100 and placePerCup 10, place 1 gets 990 points and the places from 100 on
    // get 0.
    for (int place = 1; place <= settings.maxPlayers + spareRows; ++place)
        models.push_back({.place = place,
                          .totalPoints = std::max(0, settings.placePerCup * (settings.maxPlayers - place))});
    widgets.adapterN.SetItems(std::move(models));
    // Progress may have come before the rows, when there was nothing to scroll through yet.
    if (totalcups >= 0)
        JumpToPlace();
}

void ScrollIiter::OnChangeProgress(const LeagueUiInfo& info, bool onLoad) {
    nextCup = info.playerTotalCups;
    if (onLoad || getscreenTypes() == GameScreen::Lobby) {
        totalcups = nextCup;
        needToAnimate = false;
        JumpToPlace();
    } else if (std::exchange(needToAnimate, true)) {
        // A second change came before the first was shown, so both play as one: 10 to 12 and then
        // to 15 counts as 5 cups won.
        ShowNewPlace();
    }
}

void ScrollIiter::JumpToPlace() {
    widgets.emptyPlayerLine.Force(Standing());
    widgets.adapterN.SetPlayerLine(Standing());
    widgets.adapterN.list.ScrollTo(TopRow());
}

void ScrollIiter::ShowNewPlace() {
    if (!std::exchange(needToAnimate, false))
        return;
    // Needs the old totalcups for the difference. A loss gives a negative count, and no cup falls.
    DropCups(nextCup - totalcups);
    totalcups = nextCup;
    engine::KillTweensOf(widgets.adapterN.list);
    // Takes the player out of the list while the travelling line stands in for that row;
    // ScrollToPlace puts the row back after the drop.
    widgets.adapterN.SetPlayerLine(std::nullopt);
    widgets.emptyPlayerLine.Lift(Standing(), [this] { ScrollToPlace(); });
}

void ScrollIiter::ScrollToPlace() {
    widgets.adapterN.list.SmoothScrollTo(TopRow(), settings.scrollTime).OnComplete([this] {
        widgets.emptyPlayerLine.Drop([this] {
            widgets.adapterN.SetPlayerLine(Standing());
            if (onRaitingComplete)
                onRaitingComplete();
        });
    });
}

void ScrollIiter::DropCups(int count) {
    for (int i = 0; i < count && i < std::ssize(widgets.cups); ++i) {
        PrizeCup& cup = *widgets.cups[i];
        engine::DelayedCall(cup, static_cast<float>(i) * settings.cupDelay, [&cup] { cup.Fall(); });
    }
}

LeaderboardInfo ScrollIiter::Standing() const {
    return {.place = PlaceFromCups(totalcups, settings.maxPlayers, settings.placePerCup),
            .nameT = playerName,
            .totalPoints = totalcups,
            .rankInfo = leagueCallbacks->getRankFromCups(totalcups)};
}

int ScrollIiter::TopRow() const {
    // Place 10 has index 9, so the row over it has index 8.
    return Standing().place - 2;
}

} // namespace game
