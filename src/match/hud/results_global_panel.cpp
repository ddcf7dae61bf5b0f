/*
 * Opens and closes the results screen, at once or by scaling its body up from 0. Both ways end in
 * OnOpened, which starts the league bar and the leaderboard scroll.
 */
#include "match/hud/results_global_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/scene/node_tweens.h"
#include "garage/leaderboard/leaderboard_panel.h"
#include "match/hud/result_table.h"

namespace game {

void ResultsGlobalPanel::Init(LeagueCallbacks& leagueCallbacks, Action goTOmenu, Action MultiplyCoins,
                              GameScreenQuery getscreenTypes, INameManager& nameManager) {
    widgets.resultsTable.Init(leagueCallbacks, std::move(goTOmenu), std::move(MultiplyCoins), getscreenTypes);
    widgets.leaderboard.Init(leagueCallbacks, {}, getscreenTypes, nameManager);
    Show(false, false);
}

void ResultsGlobalPanel::SetInfo(const MatchResults& results) {
    widgets.resultsTable.SetInfo(results);
}

void ResultsGlobalPanel::Show(bool val, bool animated) {
    // An opening still under way has to stop first, or it would go on scaling the body of a closed
    // panel.
    animTween.Kill();
    CanvasGroupHelper::OpenCG(widgets.cg, val);
    widgets.bodyPanel.SetLocalScale(0).SetActive(val);
    if (val)
        Open(animated);
    else
        widgets.resultsTable.OnClose();
}

void ResultsGlobalPanel::OnMultiplyCoins(int newCoins) {
    widgets.resultsTable.OnMultiplyCoins(newCoins);
}

void ResultsGlobalPanel::Open(bool animated) {
    // The leaderboard takes its starting place before the body grows, so that ScrollNewPlace has
    // somewhere to scroll from.
    widgets.leaderboard.SetPlayerStartPlace();
    if (animated) {
        // Unscaled, so the panel opens even while game time stands still.
        animTween = ScaleTo(widgets.bodyPanel, 1, animTime).SetEase(animCurve).Unscaled();
        animTween.OnComplete([this] { OnOpened(); });
    } else {
        widgets.bodyPanel.SetLocalScale(1);
        OnOpened();
    }
}

void ResultsGlobalPanel::OnOpened() {
    widgets.resultsTable.OnOpened();
    widgets.leaderboard.ScrollNewPlace();
}

} // namespace game
