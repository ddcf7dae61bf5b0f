#pragma once

#include "contracts/pop_ups.h"
#include "garage/leagues/league_callbacks.h"

namespace game {

class IAnalytic;
struct SaveDataCallbacks;

/// Turns the player's cups into a rank on the ladder, saves the progress, and opens team mode and the
/// league explanation when their time has come.
class LeagueManager : public engine::Component, public IPopupRequirements, public IOnDataLoaded {
public:
    /// Works out the cumulative bounds from the divisions' `cupsCap`.
    LeagueManager(std::vector<League> leagues, LeagueType unlockTeamModeLeague);

    LeagueCallbacks& Init(IAnalytic& analytic, SaveDataCallbacks& saveDataCallbacks);
    void OnDataLoaded() override;

    /// Negative to take cups away, though never below 0.
    void AddCups(int count);
    RankInfo PlayerRank() const { return playerRank; }
    /// The index of the current division's level.
    int GetLevelCount() const { return CurrentDivision().levelCount; }
    const BotSkillSetup& GetBotSKillSetup() const { return CurrentLeague().BotSkillSetup; }
    RankInfo CalculateRankFromCup(int cups) const;

    std::vector<PopupType> RequestPopUp(PopUpShowCondition condition) override;
    void OnPopupAction(PopupType type, PopUpAction action) override;

    /// Up to the first cup of the next league or division, or down to the last cup of the one before.
    void AddLeagueDebug(bool val);
    void AddDivisionDebug(bool val);

private:
    const League& CurrentLeague() const { return leagues.at(playerRank.league); }
    const Devision& CurrentDivision() const { return CurrentLeague().devisions.at(playerRank.devision); }
    RankInfo TopRank() const;
    RankInfo GetPredictebleLeague(RankInfo from, bool isUp) const;
    int FirstDivisionCups() const { return leagues.at(0).devisions.at(0).cupsCap; }

    void CheckProgress();
    void UpdateLeagueUiInfo(RankInfo rank);
    void OnRankChange(const LeagueUiInfo& info, bool isLoad);
    void CheckTutorial();
    void CheckMaxRank(RankInfo rank);
    void CheckMaxPlayeLeague(int predictableMax);
    void CheckTeamMode();
    void SaveTeamMode(bool val);

    std::vector<League> leagues;
    LeagueType unlockTeamModeLeague;
    LeagueCallbacks leagueCallbacks;
    IAnalytic* analytic = nullptr;
    SaveDataCallbacks* saveDataCallbacks = nullptr;

    RankInfo playerRank;
    LeagueUiInfo leagueUiInfo;
    int playerCups = 0;
    int lastCupReward = 0;
    int maxPlayerLeague = 0;
    bool onLoad = true;
    bool unlockedTeamMode = false;
    bool needToShowTeamMode = false;
    bool needToShowLeagueTutorial = false;
};

} // namespace game
