/*
 * Shows the player's rank on the podium: the league's decoration is made opaque, the belt picture
 * follows it, and the division marks are set on each call. Init must come first, since a change of
 * league asks the callbacks for the picture.
 */
#include "garage/leagues/ui_podium_league.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "garage/leagues/league_callbacks.h"

namespace game {

void UiPodiumLeague::Init(LeagueCallbacks& leagueCallbacks) {
    callbacks = &leagueCallbacks;
    for (engine::CanvasGroup* container : LeagueContainers)
        container->alpha = 0;
}

void UiPodiumLeague::SetInfo(const LeagueUiInfo& uiInfo) {
    if (uiInfo.rank.league != rankInfo.league)
        ChangeLeague(uiInfo.rank.league);
    SetDivision(uiInfo.rank.devision);
    rankInfo = uiInfo.rank;
}

void UiPodiumLeague::ChangeLeague(int league) {
    for (int i = 0; i < std::ssize(LeagueContainers); ++i)
        LeagueContainers[i]->alpha = i == league ? 1 : 0;
    BeltVisual.picture = callbacks->GetLeagueVisual(league, LeagueVisualType::MiniBelt);
}

} // namespace game
