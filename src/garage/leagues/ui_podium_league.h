#pragma once

#include "garage/leagues/league.h"
#include "garage/leagues/league_icon.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The league's belt and the division's marks under the vehicle in the lobby.
class UiPodiumLeague : public UiDivisionVisualizer {
public:
    /// `leagueContainers` holds each league's decoration, lowest league first.
    UiPodiumLeague(std::vector<Node*> divisionObjects, engine::Image& beltVisual,
                   std::vector<engine::CanvasGroup*> leagueContainers)
        : UiDivisionVisualizer(std::move(divisionObjects)), BeltVisual(beltVisual),
          LeagueContainers(std::move(leagueContainers)) {}

    void Init(LeagueCallbacks& leagueCallbacks);
    void SetInfo(const LeagueUiInfo& uiInfo);

private:
    void ChangeLeague(int league);

    engine::Image& BeltVisual;
    std::vector<engine::CanvasGroup*> LeagueContainers;
    LeagueCallbacks* callbacks = nullptr;
    RankInfo rankInfo;
};

} // namespace game
