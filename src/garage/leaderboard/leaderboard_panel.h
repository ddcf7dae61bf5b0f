#pragma once

#include "contracts/screens.h"
#include "garage/leaderboard/leaderboard_line.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace game {
class INameManager;
}

namespace Quorvane::FakeLeaderboard::Src::UI {

/// The leaderboard of the results screen. The player's place follows from the cups, and the rivals around it
/// are made up on the spot; after a match the list rushes past the player's row to the new place.
class LeaderboardPanel : public engine::Component {
public:
    struct Widgets {
        game::StaticPlayerLine& playerItem;
        /// Swells while the row travels.
        engine::Node& playerItemContainer;
        /// From the top.
        std::vector<game::LeaderBoardLine*> allLeaders;
        engine::ScrollView& scrollView;
    };
    struct Settings {
        int maxPlayers = 0;
        int placePerCup = 0;
        /// The row in which the player lands: from the top after a climb, from the end after a fall.
        int upIndex = 0;
        int downIndex = 0;
        float RankCounterAnimationDuration = 0;
    };

    LeaderboardPanel(Widgets widgets, const Settings& settings)
        : widgets(std::move(widgets)), settings(settings) {}

    void Init(game::LeagueCallbacks& callbacks, engine::Action OnRaitingComplete,
              game::GameScreenQuery getScreen, game::INameManager& names);
    /// As the results appear: the player's row shows the place before the match.
    void SetPlayerStartPlace();
    /// Once they have opened.
    void ScrollNewPlace();
    /// Scrolls that many places on, without changing the player's place.
    void AddPlace(int places);
    void Reset();

private:
    void OnChangeProgress(const game::LeagueUiInfo& info, bool onLoad);
    int PlaceOf(int cups) const;
    game::LeaderboardInfo PlayerModel(int place) const;
    game::LeaderboardInfo CreateRandomModel(int place) const;
    /// Returns the row that holds the new place.
    game::LeaderBoardLine& FillRows(int newPlace, bool isUp);
    void Scroll(int oldPlace, int newPlace, engine::Action onComplete);
    void ScrollRank(bool isUp, engine::Action onArrival);
    engine::Tween ScalePlayerRow(float scale);

    Widgets widgets;
    Settings settings;
    game::LeagueCallbacks* leagueCallbacks = nullptr;
    game::INameManager* nameManager = nullptr;
    game::GameScreenQuery getscreenTypes;
    engine::Action onRaitingComplete;
    /// The cups that are shown, and the latest that were reported.
    int totalcups = 0;
    int nextCup = 0;
    /// Known from the load on.
    int curplace = 500000;
};

} // namespace Quorvane::FakeLeaderboard::Src::UI
