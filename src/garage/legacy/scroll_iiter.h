#pragma once

#include "contracts/screens.h"
#include "garage/leaderboard/leaderboard_line.h"

namespace game {

class LeaderBoardScrollNew;
class PrizeCup;
class TravellingPlayerLine;

/// The leaderboard that came before `LeaderboardPanel`. It lists every place, and scrolls through all that
/// lie between the player's old one and the new.
class ScrollIiter : public engine::Component {
public:
    struct Widgets {
        TravellingPlayerLine& emptyPlayerLine;
        LeaderBoardScrollNew& adapterN;
        /// One falls for each cup won, as far as they go.
        std::vector<PrizeCup*> cups;
    };

    struct Settings {
        int maxPlayers = 0;
        int placePerCup = 0;
        float scrollTime = 0;
        /// Between two falling cups.
        float cupDelay = 0;
    };

    ScrollIiter(Widgets widgets, const Settings& settings)
        : widgets(std::move(widgets)), settings(settings) {}

    /// Also asks for the rows, which come a moment later.
    void Init(LeagueCallbacks& callbacks, GameScreenQuery getScreen, Action onComplete);
    /// For the start of the results; does nothing unless a change of the cups is waiting to be shown.
    void ShowNewPlace();

    std::string playerName;

private:
    void OnChangeProgress(const LeagueUiInfo& info, bool onLoad);
    void GenerateRows();
    void JumpToPlace();
    void ScrollToPlace();
    void DropCups(int count);
    LeaderboardInfo Standing() const;
    /// The index of the row over the player's.
    int TopRow() const;

    Widgets widgets;
    Settings settings;
    LeagueCallbacks* leagueCallbacks = nullptr;
    GameScreenQuery getscreenTypes;
    Action onRaitingComplete;

    /// The cups that are shown; -1 until they are loaded.
    int totalcups = -1;
    int nextCup = 0;
    bool needToAnimate = false;
};

} // namespace game
