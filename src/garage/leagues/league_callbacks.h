#pragma once

#include "garage/leagues/league.h"

namespace game {

/// The ladder's hub. Whatever depends on the player's rank may be asked once the saved data is loaded.
struct LeagueCallbacks {
    std::function<LeagueInfo(int league)> getLeagueInfo;
    std::function<LeagueUiInfo()> getPlayerRank;
    /// After every change of the cups, and with `true` once as the saved cups are loaded.
    Event<const LeagueUiInfo&, bool> OnChangeProgress{};
    /// Whether this is the load, and whether team mode is open.
    Event<bool, bool> UnlockTeamMode{};
    std::function<Picture(int league, LeagueVisualType)> GetLeagueVisual;
    std::function<int(bool win)> getCupReward;
    std::function<RankInfo(int cups)> getRankFromCups;
    std::function<DevisionInfo(int league, int div)> getDivisionInfo;
    /// The division above or below; the ends of the ladder answer themselves.
    std::function<RankInfo(int league, int div, bool isUp)> getPredictibleInfo;
    std::function<int()> getMaxPlayerLeague;
    std::function<LeagueBotSetup()> getLeagueBotSetup;
    /// With a league that was never reached before.
    Event<int> onLeagueUp{};
    /// Offers the league that the garage's parts suggest, for a save that records none.
    std::function<void(int predictableMax)> CheckMaxLeague;
};

} // namespace game
