/*
 * Declares the panel that holds the result table and the leaderboard together and controls when
 * they animate. SetInfo fills the table without opening anything; Show does the opening. The
 * widgets are references, so their owner must keep them alive as long as the panel.
 */
#pragma once

#include "contracts/match_results.h"
#include "contracts/screens.h"
#include "engine/core/tween.h"
#include "match/hud/widgets.h"

namespace Quorvane::FakeLeaderboard::Src::UI {
class LeaderboardPanel;
}

namespace game {

class INameManager;
class ResultTable;
struct LeagueCallbacks;

/// The results screen: the table beside the leaderboard. Both begin to move once it has opened.
class ResultsGlobalPanel : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        /// The part that scales.
        Node& bodyPanel;
        ResultTable& resultsTable;
        Quorvane::FakeLeaderboard::Src::UI::LeaderboardPanel& leaderboard;
    };

    ResultsGlobalPanel(const Widgets& widgets, float animTime, engine::Ease animCurve)
        : widgets(widgets), animTime(animTime), animCurve(animCurve) {}

    void Init(LeagueCallbacks& leagueCallbacks, Action goTOmenu, Action MultiplyCoins,
              GameScreenQuery getscreenTypes, INameManager& nameManager);
    void SetInfo(const MatchResults& results);
    // The second flag matters just for opening; closing is immediate either way.
    void Show(bool val, bool animated);
    void OnLevelInit() { Show(false, false); }
    void OnMultiplyCoins(int newCoins);

private:
    void Open(bool animated);
    void OnOpened();

    Widgets widgets;
    float animTime;
    engine::Ease animCurve;
    // Kept so that Show can stop an opening that has not finished.
    engine::Tween animTween;
};

} // namespace game
