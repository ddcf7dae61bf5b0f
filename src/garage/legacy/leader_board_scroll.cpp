/*
 * Fills the slots of a recycled list with rivals worked out on demand from their place, and slips
 * the player's own line in among them. The list asks for an index, LineAt builds the line for it,
 * and the row in that slot shows it. Init must come before the first items, because a rival's rank
 * is looked up through the callbacks.
 */
#include "garage/legacy/leader_board_scroll.h"

#include "garage/leagues/league_callbacks.h"

#include <algorithm>

namespace game {

LeaderBoardScrollNew::LeaderBoardScrollNew(RecycledList& list, const RowTemplate& row, int maxOffsetPlace,
                                           int placePerCup)
    : list(list), maxOffsetPlace(maxOffsetPlace), placePerCup(placePerCup) {
    for (Node* slot : list.Slots())
        rows.push_back(&row(*slot));
    list.onRowNeeded.Subscribe(
        *this, [this](int slot, int index) { rows[slot]->SetLeaderBoardInfo(LineAt(index)); });
}

void LeaderBoardScrollNew::Init(LeagueCallbacks& callbacks) {
    leagueCallbacks = &callbacks;
    for (LeaderBoardLine* row : rows)
        row->Init(callbacks);
}

void LeaderBoardScrollNew::SetItems(std::vector<LeaderboardInfo> models) {
    items = std::move(models);
    OnItemsUpdated.Raise(items);
    Refresh();
}

void LeaderBoardScrollNew::SetPlayerLine(std::optional<LeaderboardInfo> line) {
    playerLine = std::move(line);
    Refresh();
}

void LeaderBoardScrollNew::Refresh() {
    list.SetItemCount(static_cast<int>(items.size()) + (playerLine && HasItems() ? 1 : 0));
}

LeaderboardInfo LeaderBoardScrollNew::LineAt(int index) const {
    const int place = index + 1;
    if (playerLine && place == playerLine->place)
        return *playerLine;

    // Rivals behind the player shift by one: with the player at place 5, place 6 shows items[4],
    // which would otherwise stand at 5.
    LeaderboardInfo rival = items.at(playerLine && place > playerLine->place ? index - 1 : index);
    rival.place = place;
    // Whole cups only: with maxOffsetPlace 100 and placePerCup 10, place 75 gives 25 / 10 = 2.
    rival.totalPoints = placePerCup > 0 ? std::max(0, (maxOffsetPlace - place) / placePerCup) : 0;
    rival.rankInfo = leagueCallbacks->getRankFromCups(rival.totalPoints);
    return rival;
}

} // namespace game
