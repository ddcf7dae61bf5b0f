/*
 * Shows a rank by switching nodes on and off and swapping the emblem, which needs `Init` first.
 */
#include "garage/leagues/league_icon.h"

#include "engine/ui/image.h"
#include "garage/leagues/league_callbacks.h"

namespace game {

void UiDivisionVisualizer::SetDivision(int div) {
    // Division 0 shows one mark and division 2 shows three; -1 hides them all.
    for (int i = 0; i < std::ssize(divisionObjects); ++i)
        divisionObjects[i]->SetActive(div >= i);
}

void LeagueIcon::SetLeague(int league) {
    gearIcon.picture = callbacks->GetLeagueVisual(league, LeagueVisualType::MiniGear);
    for (int i = 0; i < std::ssize(leagueTitles); ++i)
        leagueTitles[i]->SetActive(i == league);
}

void LeagueIcon::SetInfo(RankInfo rank) {
    SetLeague(rank.league);
    SetDivision(rank.devision);
}

} // namespace game
