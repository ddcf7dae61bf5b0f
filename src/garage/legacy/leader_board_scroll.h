#pragma once

#include "garage/leaderboard/leaderboard_line.h"
#include "garage/legacy/recycled_list.h"

#include <optional>

namespace game {

/// Shows a whole ladder of places in a recycled list. A rival's cups and rank follow from the place alone.
class LeaderBoardScrollNew : public engine::Component {
public:
    using RowTemplate = std::function<LeaderBoardLine&(Node& slot)>;

    /// `maxOffsetPlace` is the place of a rival without cups.
    LeaderBoardScrollNew(RecycledList& list, const RowTemplate& row, int maxOffsetPlace, int placePerCup);

    void Init(LeagueCallbacks& callbacks);
    void SetItems(std::vector<LeaderboardInfo> models);
    bool HasItems() const { return !items.empty(); }
    /// Puts the player in at the line's place, in front of the rival there. With none, takes the player out.
    void SetPlayerLine(std::optional<LeaderboardInfo> line);

    RecycledList& list;
    /// With the new items, before any is shown.
    Event<std::vector<LeaderboardInfo>&> OnItemsUpdated;

private:
    void Refresh();
    LeaderboardInfo LineAt(int index) const;

    int maxOffsetPlace;
    int placePerCup;
    LeagueCallbacks* leagueCallbacks = nullptr;
    std::vector<LeaderBoardLine*> rows;
    std::vector<LeaderboardInfo> items;
    std::optional<LeaderboardInfo> playerLine;
};

} // namespace game
