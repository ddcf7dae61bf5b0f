#pragma once

#include "contracts/screens.h"
#include "garage/leagues/league.h"
#include "shell/assets/asset_providers.h"

namespace engine {
class Graphic;
}

namespace game {

class IAnalytic;
class LeagueNewPartsPopUp;
class LeagueSlider;
class LeagueUiTutorialPopUp;
class RankUiAnimationPanel;
class TeamModePanel;
class UiPodiumLeague;
struct LeagueCallbacks;
struct PopUpCallbacks;
struct SkinCallbacks;

/// All that the lobby shows of the league. A rank that was won or lost in a match is celebrated when the
/// lobby is back, and the end of that ceremony calls for the pop-ups.
class MenuLeagueUI : public engine::Component {
public:
    struct Views {
        UiPodiumLeague& podiumLeague;
        LeagueSlider& leagueSlider;
        RankUiAnimationPanel& rankAnimation;
        LeagueUiTutorialPopUp& LeagueTutorialPoPUp;
        LeagueNewPartsPopUp& newPartsPopUp;
        TeamModePanel& teamModePanel;
        /// In the world.
        Node& bgParent;
        engine::Graphic& LightImg;
    };

    explicit MenuLeagueUI(Views views) : views(views) {}

    void Init(IAnalytic& analytic, SkinCallbacks& skinCallbacks, LeagueCallbacks& callbacks,
              PopUpCallbacks& popUps, GameScreenQuery getScreen);

    /// As the lobby is hidden for a match, and as it is shown again.
    void OnGameStart();
    void OnGameFinish();
    /// Holds the ceremony that was waiting for the lobby, if any.
    void CheckMenuTransition();
    bool IsTeamModeOpen() const;

private:
    void OnRankChanges(const LeagueUiInfo& info, bool onLoad);
    void ShowAnimationRank(bool fromMenu);
    void OnAnimationClose();
    void SetLeagueBg(LeagueMenuScreen screen);
    Task<> LoadBackground(LeagueMenuScreen screen);
    void UnloadBackground();

    Views views;
    LeagueCallbacks* leaguecallbacks = nullptr;
    PopUpCallbacks* popUpCallbacks = nullptr;
    GameScreenQuery getscreenType;
    LeagueUiInfo lastInfo;
    bool ShowAnimateRank = false;

    LeagueBgScreenProvider bgProvider;
    engine::Routine bgLoad;
    Ref<Node> curBg;
};

} // namespace game
