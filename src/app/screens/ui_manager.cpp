/*
 * Holds the current screen and steers the panels, the music and the touch input from it. Init
 * hands the panels their callbacks and gathers the ones they return into a single UiCallbacks.
 * StartMatch and GoToMenu only draw the curtain, which then runs the level transition; OnLevelLoad
 * and OnLevelUnload set the panels for the new state, and the FadeOut callback lifts the curtain
 * again. ShowComplete changes the screen at once but opens the end screen after a delay.
 */
#include "app/screens/ui_manager.h"

#include "app/screens/load_fader.h"
#include "app/screens/ui_currency_panel.h"
#include "app/screens/ui_main_menu.h"
#include "app/screens/ui_win_panel.h"
#include "app/settings/setup_panel.h"
#include "contracts/canvas_group_helper.h"
#include "contracts/field_callbacks.h"
#include "contracts/pop_ups.h"
#include "engine/platform/input.h"
#include "engine/ui/widget_tweens.h"
#include "match/hud/in_game_panel.h"
#include "shell/save/save_data_callbacks.h"
#include "shell/sound/ui_audio_system.h"

namespace game {
namespace {

constexpr float loadingFadeTime = 0.4f;
constexpr float endScreenDelay = 1;

} // namespace

UiCallbacks& UiManager::Init(const Collaborators& with) {
    // Both pointers are used after Init returns; SetScreen goes through currencyPanel, so no
    // screen change may come before this.
    popUpCallbacks = &with.popUpCallbacks;
    currencyPanel = &with.currencyPanel;
    with.gameModeStarter.StartGameAction.Subscribe(*this, &UiManager::StartMatch);
    with.currencyManager.OnCurrencyChange.Subscribe(*this, [this](CurrencyType type, int) {
        if (type == CurrencyType::Gold)
            screens.mainMenu.OnCoinsChange();
    });

    const GamePlayCallbacks& play = with.gamePlayCallbacks;
    // The MultiplyCoins lambda below keeps this reference, so the field callbacks must outlive the
    // win panel's use of it.
    GameFieldCallbacks& field = play.gameFieldCallbacks;
    // Reads the member when it is called, so the panels get the screen of that moment and not the
    // one at Init.
    const GameScreenQuery getScreen = [this] { return gameScreen; };
    uiCallbacks.inGameCallbacks =
        screens.inGamePanel.Init(field, screens.uiAudioSystem, with.battleStateControllers);
    uiCallbacks.mainMenucallbacks = screens.mainMenu.Init({
        .analytic = with.analytic,
        .leagueCallbacks = play.leagueCallbacks,
        .rateCallbacks = play.rateCallbacks,
        .popUpCallbacks = with.popUpCallbacks,
        .StartMatchAction = [&starter = with.gameModeStarter](GameMode mode) { starter.StartGame(mode); },
        .skinCallbacks = with.skinCallbacks,
        .getScreen = getScreen,
        .nameManager = with.nameManager,
    });
    // Takes the menu's callbacks, so the main menu must have been initialised and its result
    // stored by now.
    uiCallbacks.setupUiCallbacks =
        screens.setupCanvas.Init(field, uiCallbacks.mainMenucallbacks, with.setupCallbacks, getScreen);
    screens.loadFader.Init(play.goToMenu);
    uiCallbacks.winUiCallbacks = screens.winPanel.Init({
        .leagueCallbacks = play.leagueCallbacks,
        .goToMenu = [this] { GoToMenu(); },
        .restartLevel = play.RestartLevel,
        .MultiplyCoins = [&field] { field.MultiplyCoins(); },
        .getScreen = getScreen,
        .nameManager = with.nameManager,
    });
    uiCallbacks.FadeOut = [this] { screens.loadFader.Fadeout(); };
    // Refers to a member, so it is valid only as long as this manager.
    return uiCallbacks;
}

void UiManager::SetScreen(GameScreen value) {
    gameScreen = value;
    engine::Input::Instance().multiTouchEnabled = value == GameScreen::Match;
    // Lobby shows the panel with its buttons, EndGame the panel without them, and Match neither.
    currencyPanel->ShowButton(value == GameScreen::Lobby);
    currencyPanel->Show(value != GameScreen::Match);
}

void UiManager::TryToEnableMultiTouch() const {
    // Outside a match the setting is left as it is, rather than switched off.
    if (gameScreen == GameScreen::Match)
        engine::Input::Instance().multiTouchEnabled = true;
}

void UiManager::ShowLoadingScreen(bool val) {
    engine::CanvasGroup& group = screens.LoadingCanvas;
    // A fade-out still running would go on lowering the alpha of a screen that has just been shown
    // again.
    engine::KillTweensOf(group);
    if (val) {
        group.GetNode().SetActive(true);
        CanvasGroupHelper::OpenCG(group, true);
        return;
    }
    // The captured reference names the canvas group itself, not a local, so the group has to live
    // until the fade ends.
    engine::FadeTo(group, 0, loadingFadeTime).OnComplete([&group] {
        CanvasGroupHelper::OpenCG(group, false);
        group.GetNode().SetActive(false);
        Log::Info("The loading screen is gone");
    });
}

void UiManager::OnDataLoaded(const SaveDataCallbacks& save) {
    ShowLoadingScreen(false);
    screens.mainMenu.OnDataLoaded(save);
    // Level -1, the tutorial, gives false and so the match screen; level 0 and up give the lobby.
    ShowMenu(save.gamePlaySaveCallbacks.Lvl() >= 0);
}

void UiManager::ShowMenu(bool val) {
    // Goes first, so that a query for the screen during the calls below gets the new value.
    SetScreen(val ? GameScreen::Lobby : GameScreen::Match);
    screens.uiAudioSystem.PlayMainMenu(val);
    if (val)
        popUpCallbacks->RequestPopUp(PopUpShowCondition::OnMenuEnter);
    screens.setupCanvas.OnMenu(val);
    screens.mainMenu.Show(val);
}

void UiManager::StartMatch(GameMode mode) {
    // The screen counts as a match from here on, while the curtain is still closing.
    SetScreen(GameScreen::Match);
    screens.uiAudioSystem.PlayMainMenu(false);
    screens.uiAudioSystem.PlayBattleMusic(true);
    screens.loadFader.FadeIn(false, mode);
}

void UiManager::GoToMenu() {
    // SOLO merely fills the parameter here, whichever mode was played.
    screens.loadFader.FadeIn(true, GameMode::SOLO);
}

void UiManager::OnLevelLoad(int lvl, GameMode mode) {
    screens.inGamePanel.OnLevelinit(lvl, mode);
    screens.winPanel.OnLevelInit(lvl < 0);
    ShowMenu(false);
}

void UiManager::OnLevelUnload() {
    // Without this, leaving within the one-second delay would let the end screen open over the
    // lobby.
    pendingEndScreen.Kill();
    screens.inGamePanel.Show(false);
    screens.winPanel.Hide();
    ShowMenu(true);
}

void UiManager::ShowComplete(MatchResultsPtr results, bool win) {
    SetScreen(GameScreen::EndGame);
    // The closure takes over the results pointer, because the parameter is gone by the time the
    // delay ends.
    const auto show = [this, results = std::move(results), win] {
        if (win)
            screens.uiAudioSystem.PlaySound(UISound::WinSound, true, false);
        screens.uiAudioSystem.PlayBattleMusic(false);
        screens.inGamePanel.Show(false);
        screens.winPanel.Show(*results);
    };
    pendingEndScreen = engine::DelayedCall(*this, endScreenDelay, show).Unscaled();
}

} // namespace game
