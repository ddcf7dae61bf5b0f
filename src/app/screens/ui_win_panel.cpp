/*
 * Chooses between two ways through the end of a match: the banner, whose second callback leads on
 * to the results, or the results at once. Init stores the exits that GoToMenu later takes, so it
 * must run first. OnLevelInit records whether the level is a tutorial, and Show combines that with
 * the results.
 */
#include "app/screens/ui_win_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/widget_tweens.h"
#include "match/hud/first_place_label.h"
#include "match/hud/results_global_panel.h"

namespace game {

WinUiCallbacks UiWinPanel::Init(const Collaborators& with) {
    goToMenu = with.goToMenu;
    restartLevel = with.restartLevel;
    fistPlaceLabel.Init([this] { GoToMenu(); }, [this] { ShowResultsPanel(); });
    globalPanel.Init(
        with.leagueCallbacks, [this] { GoToMenu(); }, with.MultiplyCoins, with.getScreen, with.nameManager);
    Hide();
    return {.onMultiplyCoins = [this](int newTotal) { globalPanel.OnMultiplyCoins(newTotal); }};
}

void UiWinPanel::OnLevelInit(bool tutorial) {
    isTutorial = tutorial;
    Hide();
    fistPlaceLabel.OnLevelInit();
    globalPanel.OnLevelInit();
}

void UiWinPanel::Show(const MatchResults& results) {
    CanvasGroupHelper::OpenCG(bgImage, true);
    // Set after the group is opened, so that the fade starts from clear.
    bgImage.alpha = 0;
    engine::FadeTo(bgImage, 1, fadeSpeed);

    // Filled in both cases, because ShowResultsPanel opens it later without any results at hand.
    globalPanel.SetInfo(results);
    // True only for a tutorial without a winner label; GoToMenu then restarts the level instead of
    // leaving.
    losetutorial = isTutorial && !results.needToShowWinlabel;
    if (results.needToShowWinlabel) {
        fistPlaceLabel.SetInfo(results);
        fistPlaceLabel.Show(true);
    } else {
        globalPanel.Show(true, true);
    }
}

void UiWinPanel::Hide() {
    // A fade still running would keep raising the alpha of the hidden background.
    engine::KillTweensOf(bgImage);
    CanvasGroupHelper::OpenCG(bgImage, false);
    // The tutorial's banner is never closed, and its confetti would go on falling unseen.
    fistPlaceLabel.Show(false);
}

void UiWinPanel::GoToMenu() {
    if (losetutorial)
        restartLevel();
    else
        goToMenu();
    globalPanel.Show(false, false);
}

void UiWinPanel::ShowResultsPanel() {
    globalPanel.Show(true, true);
    fistPlaceLabel.Show(false);
}

} // namespace game
