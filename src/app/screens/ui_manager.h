#pragma once

#include "app/game_play_callbacks.h"
#include "contracts/match_results.h"
#include "contracts/screens.h"
#include "engine/core/tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IAnalytic;
class ICurrencyManager;
class INameManager;
class InGamePanel;
class IUiCurrencyPanel;
class LoadFader;
class SetupCanvas;
class UiAudioSystem;
class UiMainMenu;
class UiWinPanel;
struct BattleStateControllers;
struct PopUpCallbacks;
struct SaveDataCallbacks;
struct SkinCallbacks;

/// Knows which screen is up, and switches the panels, the music and multi-touch along with it.
class UiManager : public engine::Component {
public:
    struct Screens {
        engine::CanvasGroup& LoadingCanvas;
        UiAudioSystem& uiAudioSystem;
        UiWinPanel& winPanel;
        SetupCanvas& setupCanvas;
        InGamePanel& inGamePanel;
        UiMainMenu& mainMenu;
        LoadFader& loadFader;
    };

    struct Collaborators {
        IAnalytic& analytic;
        GamePlayCallbacks gamePlayCallbacks;
        PopUpCallbacks& popUpCallbacks;
        SetupCallbacks& setupCallbacks;
        SkinCallbacks& skinCallbacks;
        INameManager& nameManager;
        IUiCurrencyPanel& currencyPanel;
        ICurrencyManager& currencyManager;
        IGameModeStarter& gameModeStarter;
        const BattleStateControllers& battleStateControllers;
    };

    explicit UiManager(Screens screens) : screens(screens) {}

    UiCallbacks& Init(const Collaborators& with);

    GameScreen Screen() const { return gameScreen; }
    void SetScreen(GameScreen value);
    void TryToEnableMultiTouch() const;

    /// May be called before `Init`.
    void ShowLoadingScreen(bool val);
    void OnDataLoaded(const SaveDataCallbacks& save);
    void ShowMenu(bool val);

    /// These two fade the screen out, and then start the level transition.
    void StartMatch(GameMode mode);
    void GoToMenu();

    /// `lvl` is below 0 for the tutorial.
    void OnLevelLoad(int lvl, GameMode mode);
    void OnLevelUnload();
    /// The end screen follows after a moment, in which the last blast plays out.
    void ShowComplete(MatchResultsPtr results, bool win);

private:
    Screens screens;
    GameScreen gameScreen = GameScreen::Lobby;
    UiCallbacks uiCallbacks;
    PopUpCallbacks* popUpCallbacks = nullptr;
    IUiCurrencyPanel* currencyPanel = nullptr;
    engine::Tween pendingEndScreen;
};

} // namespace game
