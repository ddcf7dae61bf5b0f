/*
 * Connects the lobby's league views to the progress events and decides when a new rank is
 * celebrated. A change updates the podium and, if needed, the background, and then starts the
 * ceremony or leaves a flag for CheckMenuTransition. The background is loaded by a routine that is
 * stopped whenever the background is unloaded or replaced.
 */
#include "garage/leagues/menu_league_ui.h"

#include "engine/ui/widget.h"
#include "garage/leagues/league_callbacks.h"
#include "garage/leagues/league_pop_ups.h"
#include "garage/leagues/league_slider.h"
#include "garage/leagues/rank_ui_animation_panel.h"
#include "garage/leagues/ui_podium_league.h"

namespace game {

void MenuLeagueUI::Init(IAnalytic& analytic, SkinCallbacks& skinCallbacks, LeagueCallbacks& callbacks,
                        PopUpCallbacks& popUps, GameScreenQuery getScreen) {
    leaguecallbacks = &callbacks;
    popUpCallbacks = &popUps;
    // The parameter is moved from here, so the slider below is given the member.
    getscreenType = std::move(getScreen);
    views.rankAnimation.Init([this] { OnAnimationClose(); });
    views.podiumLeague.Init(callbacks);
    views.leagueSlider.Init(callbacks, getscreenType);
    views.teamModePanel.Init(popUps);
    views.newPartsPopUp.Init(skinCallbacks, popUps);
    views.LeagueTutorialPoPUp.Init(analytic, popUps);
    callbacks.OnChangeProgress.Subscribe(*this, &MenuLeagueUI::OnRankChanges);
}

void MenuLeagueUI::OnGameStart() {
    UnloadBackground();
}

void MenuLeagueUI::OnGameFinish() {
    // A change of the cups may have brought it back already.
    if (!curBg && !bgLoad.IsRunning())
        SetLeagueBg(leaguecallbacks->getPlayerRank().leagueInfo.leagueMenuScreen);
}

void MenuLeagueUI::CheckMenuTransition() {
    if (ShowAnimateRank)
        ShowAnimationRank(false);
}

bool MenuLeagueUI::IsTeamModeOpen() const {
    return views.teamModePanel.IsOpen();
}

void MenuLeagueUI::OnRankChanges(const LeagueUiInfo& info, bool onLoad) {
    Log::Info("ON RANK CHANGE");
    // lastInfo takes the new value first, because ShowAnimationRank reads it.
    const RankInfo oldRank = std::exchange(lastInfo, info).rank;
    views.podiumLeague.SetInfo(info);
    if (!curBg || oldRank.league != info.rank.league)
        SetLeagueBg(info.leagueInfo.leagueMenuScreen);

    // In the lobby the panel itself skips an unchanged rank. On other screens a flag is set, so
    // several changes end in one ceremony with the latest info.
    if (onLoad)
        views.rankAnimation.SetInfo(info, false);
    else if (getscreenType() == GameScreen::Lobby)
        ShowAnimationRank(true);
    else if (oldRank != info.rank)
        ShowAnimateRank = true;
}

void MenuLeagueUI::ShowAnimationRank(bool fromMenu) {
    views.rankAnimation.Show(lastInfo, fromMenu);
    ShowAnimateRank = false;
}

void MenuLeagueUI::OnAnimationClose() {
    // A ceremony skipped for an unchanged rank doesn't get here, so it asks for no pop-ups.
    popUpCallbacks->RequestPopUp(PopUpShowCondition::OnRankChanges);
}

void MenuLeagueUI::SetLeagueBg(LeagueMenuScreen screen) {
    UnloadBackground();
    bgLoad = engine::StartRoutine(*this, LoadBackground(screen));
}

// Takes screen by value, because the coroutine uses it after its caller has returned. The light
// changes after the wait, together with the background.
Task<> MenuLeagueUI::LoadBackground(LeagueMenuScreen screen) {
    curBg = co_await bgProvider.Load(screen.BGIndex, views.bgParent);
    views.LightImg.color = screen.lightColor;
}

void MenuLeagueUI::UnloadBackground() {
    // A load that is still under way would arrive after all, and never be released.
    bgLoad.Stop();
    bgProvider.Unload();
}

} // namespace game
