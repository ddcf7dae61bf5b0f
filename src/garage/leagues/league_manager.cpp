/*
 * Keeps the player's cup total and derives the rank from it. A change enters through AddCups or
 * OnDataLoaded and runs through CheckProgress, which works out the rank, raises OnChangeProgress,
 * and then updates the highest league and team mode. The manager subscribes to its own events, so
 * OnRankChange and SaveTeamMode write to the save in answer to a raise. Init has to run first,
 * since the save pointer is null until then. While onLoad is true, the same path restores the
 * state without saving cups or asking for pop-ups.
 */
#include "garage/leagues/league_manager.h"

#include "contracts/analytics.h"
#include "shell/save/save_data_callbacks.h"

namespace game {
namespace {

constexpr int noSavedLeague = -1;

} // namespace

LeagueManager::LeagueManager(std::vector<League> ladder, LeagueType unlockTeamModeLeague)
    : leagues(std::move(ladder)), unlockTeamModeLeague(unlockTeamModeLeague) {
    int cups = 0;
    // Each league starts from the total that the one before it returned, so the ladder must be
    // ordered from lowest to highest.
    for (League& league : leagues)
        cups = league.GetTotalCap(cups);
}

// The lambdas capture this, so the manager must stay at the same address while the callbacks are
// in use. League and division arguments go through at(), which throws on an index outside the
// ladder.
LeagueCallbacks& LeagueManager::Init(IAnalytic& analyticService, SaveDataCallbacks& saveData) {
    analytic = &analyticService;
    saveDataCallbacks = &saveData;

    LeagueCallbacks& hub = leagueCallbacks;
    hub.getLeagueInfo = [this](int league) { return leagues.at(league).leagueInfo; };
    hub.getPlayerRank = [this] { return leagueUiInfo; };
    hub.GetLeagueVisual = [this](int league, LeagueVisualType type) {
        return leagues.at(league).leagueInfo.leagueVisual.GetVisual(type);
    };
    hub.getCupReward = [this](bool win) { return win ? CurrentLeague().winCups : CurrentLeague().looseCups; };
    hub.getRankFromCups = [this](int cups) { return CalculateRankFromCup(cups); };
    hub.getDivisionInfo = [this](int league, int div) {
        return leagues.at(league).devisions.at(div).devisionInfo;
    };
    hub.getPredictibleInfo = [this](int league, int div, bool isUp) {
        return GetPredictebleLeague({league, div}, isUp);
    };
    hub.getMaxPlayerLeague = [this] { return maxPlayerLeague; };
    hub.getLeagueBotSetup = [this] { return CurrentDivision().leagueBotSetup; };
    hub.CheckMaxLeague = [this](int predictableMax) { CheckMaxPlayeLeague(predictableMax); };
    hub.OnChangeProgress.Subscribe(*this, &LeagueManager::OnRankChange);
    hub.UnlockTeamMode.Subscribe(*this, [this](bool, bool unlocked) { SaveTeamMode(unlocked); });
    return hub;
}

void LeagueManager::OnDataLoaded() {
    const LeagueSaveCallbacks& save = saveDataCallbacks->leagueSaveCallbacks;
    unlockedTeamMode = save.UnlockTeamMode() > 0;
    playerCups = save.PlayerCups();
    // A relegated player's record must not be overwritten with the current league.
    maxPlayerLeague = std::max(0, save.MaxLeague());
    CheckProgress();
    // Read again, because the 0 used above stands in for a stored -1, which CheckMaxPlayeLeague
    // still has to recognise.
    maxPlayerLeague = save.MaxLeague();
    Log::Info("UnlockedTeamMode {}", unlockedTeamMode);
    onLoad = false;
}

void LeagueManager::AddCups(int count) {
    if (count == 0)
        return;
    // Keeps the requested change, not the applied one: with 5 cups and a count of -8 the total
    // becomes 0, while the reward stays -8.
    lastCupReward = count;
    playerCups = std::max(0, playerCups + count);
    CheckProgress();
}

// A cap is exclusive. With two leagues ending at 100 and 250, 99 cups are in league 0, 100 are in
// league 1, and 250 or more fall through to the top rank.
RankInfo LeagueManager::CalculateRankFromCup(int cups) const {
    for (int i = 0; i < std::ssize(leagues); ++i)
        if (cups < leagues[i].leagueCap)
            return {i, leagues[i].GetdevisionFromCups(cups)};
    return TopRank();
}

// Asking doesn't clear the flags. OnPopupAction does so on Show, so a pop-up that has not been
// shown yet is asked for again next time.
std::vector<PopupType> LeagueManager::RequestPopUp(PopUpShowCondition condition) {
    std::vector<PopupType> wanted;
    if (condition != PopUpShowCondition::OnRankChanges)
        return wanted;
    if (needToShowTeamMode)
        wanted.push_back(PopupType::TeamMode);
    if (needToShowLeagueTutorial)
        wanted.push_back(PopupType::LEAGUETUTORIAL);
    return wanted;
}

void LeagueManager::OnPopupAction(PopupType type, PopUpAction action) {
    if (action != PopUpAction::Show)
        return;
    if (type == PopupType::TeamMode)
        needToShowTeamMode = false;
    else if (type == PopupType::LEAGUETUTORIAL)
        needToShowLeagueTutorial = false;
}

void LeagueManager::AddLeagueDebug(bool val) {
    // Adds the difference to the target: with 130 cups in a league that starts at 100, going down
    // adds 99 - 130 = -31 and leaves 99.
    if (playerRank.league != (val ? TopRank().league : 0))
        AddCups((val ? CurrentLeague().leagueCap : CurrentLeague().leagueStartCap - 1) - playerCups);
}

void LeagueManager::AddDivisionDebug(bool val) {
    const DevisionInfo& bounds = CurrentDivision().devisionInfo;
    // Compares the whole rank, not just the league, so it still moves between divisions inside the
    // top and the bottom league.
    if (playerRank != (val ? TopRank() : RankInfo{0, 0}))
        AddCups((val ? bounds.totalCup : bounds.startCup - 1) - playerCups);
}

RankInfo LeagueManager::TopRank() const {
    const int league = static_cast<int>(leagues.size()) - 1;
    return {league, static_cast<int>(leagues.at(league).devisions.size()) - 1};
}

// Numbers the divisions through the whole ladder, moves by one and splits the number again. With
// three per league, {1, 2} is rung 5, and one up is rung 6, or {2, 0}. At either end the clamp
// gives back the starting rank. The leagues must have divisionsPerLeague divisions each for this
// to hold.
RankInfo LeagueManager::GetPredictebleLeague(RankInfo from, bool isUp) const {
    const int lastRung = static_cast<int>(leagues.size()) * divisionsPerLeague - 1;
    const int rung =
        std::clamp(from.league * divisionsPerLeague + from.devision + (isUp ? 1 : -1), 0, lastRung);
    return {rung / divisionsPerLeague, rung % divisionsPerLeague};
}

void LeagueManager::CheckProgress() {
    const RankInfo rank = CalculateRankFromCup(playerCups);
    // Comes first because it sets playerRank, which CheckTeamMode reads.
    UpdateLeagueUiInfo(rank);
    CheckMaxRank(rank);
    CheckTeamMode();

    // Whoever has passed the first division in an earlier run needs no explanation.
    GamePlaySaveCallbacks& progress = saveDataCallbacks->gamePlaySaveCallbacks;
    if (onLoad && progress.LeagueTutorialShowed() == 0 &&
        saveDataCallbacks->leagueSaveCallbacks.MaxPlayerCups() >= FirstDivisionCups())
        progress.SetLeagueTutorialShowed(1);
}

void LeagueManager::UpdateLeagueUiInfo(RankInfo rank) {
    // Set before the struct is filled, as CurrentDivision and CurrentLeague look themselves up by
    // it.
    playerRank = rank;
    leagueUiInfo = {.rank = rank,
                    .rewardCups = lastCupReward,
                    .playerTotalCups = playerCups,
                    .devisionInfo = CurrentDivision().devisionInfo,
                    .leagueInfo = CurrentLeague().leagueInfo};
    Log::Info("OnValueChange");
    // Raises a copy, so that a subscriber who changes the cups during the event doesn't alter the
    // info that the others receive.
    leagueCallbacks.OnChangeProgress.Raise(LeagueUiInfo(leagueUiInfo), onLoad);
}

void LeagueManager::OnRankChange(const LeagueUiInfo& info, bool isLoad) {
    if (isLoad)
        return;
    LeagueSaveCallbacks& save = saveDataCallbacks->leagueSaveCallbacks;
    save.SetPlayerCups(info.playerTotalCups);
    if (save.MaxPlayerCups() >= info.playerTotalCups)
        return;
    CheckTutorial();
    save.SetMaxPlayerCups(info.playerTotalCups);
    // The rank is sent as one number counted from 1: with three divisions per league, {1, 2}
    // becomes 1 * 3 + 2 + 1 = 6.
    analytic->SendEvent(
        "reach_level", {{"player_max_rank", info.rank.league * divisionsPerLeague + info.rank.devision + 1}});
}

void LeagueManager::CheckTutorial() {
    Log::Info("NEED SHOW TUTOR0");
    GamePlaySaveCallbacks& progress = saveDataCallbacks->gamePlaySaveCallbacks;
    if (progress.LeagueTutorialShowed() != 0 || playerCups < FirstDivisionCups())
        return;
    Log::Info("NEED SHOW TUTOR");
    needToShowLeagueTutorial = true;
    // Marked as soon as it is queued, so that later cup records don't queue it again.
    progress.SetLeagueTutorialShowed(1);
}

void LeagueManager::CheckMaxRank(RankInfo rank) {
    if (maxPlayerLeague >= rank.league)
        return;
    maxPlayerLeague = rank.league;
    saveDataCallbacks->leagueSaveCallbacks.SetMaxLeague(maxPlayerLeague);
    // On load a higher league is still stored, but not announced.
    if (!onLoad)
        leagueCallbacks.onLeagueUp.Raise(maxPlayerLeague);
}

// A stored record wins over the prediction. Without one, a prediction of 0 or more becomes the
// record and is announced; a negative one changes nothing.
void LeagueManager::CheckMaxPlayeLeague(int predictableMax) {
    LeagueSaveCallbacks& save = saveDataCallbacks->leagueSaveCallbacks;
    if (save.MaxLeague() != noSavedLeague) {
        maxPlayerLeague = save.MaxLeague();
    } else if (predictableMax >= 0) {
        save.SetMaxLeague(predictableMax);
        maxPlayerLeague = predictableMax;
        leagueCallbacks.onLeagueUp.Raise(predictableMax);
    }
}

void LeagueManager::CheckTeamMode() {
    const bool opensNow = !unlockedTeamMode && playerRank.league >= static_cast<int>(unlockTeamModeLeague);
    // Loading goes on even if nothing opens, so that subscribers learn the saved state. Later the
    // event is raised only at the moment of unlocking.
    if (!opensNow && !onLoad)
        return;
    unlockedTeamMode = unlockedTeamMode || opensNow;
    needToShowTeamMode = !onLoad;
    leagueCallbacks.UnlockTeamMode.Raise(onLoad, unlockedTeamMode);
}

void LeagueManager::SaveTeamMode(bool val) {
    const int flag = val ? 1 : 0;
    Log::Info("SAVE TM{}", flag);
    saveDataCallbacks->leagueSaveCallbacks.SetUnlockTeamMode(flag);
}

} // namespace game
