#pragma once

#include "contracts/settings.h"

namespace game {

enum class GameScreen { Lobby, Match, EndGame };
using GameScreenQuery = std::function<GameScreen()>;

class IUiPanel {
public:
    virtual ~IUiPanel() = default;
    virtual void Show(bool val) = 0;
};

/// How the match and the player's vehicle talk to the in-battle panel.
struct InGameUiCallbacks {
    Action showRevive;
    /// True closes the revive offer; false resumes its countdown.
    std::function<void(bool)> onRevive;
    std::function<void(int segments)> updatePlayerAmmo;
    std::function<void(float charge)> updatePlayerCharge;
    std::function<void(int onField, int expected)> onPlayerLoaded;
    /// True as the bots begin to arrive, false when all are there.
    std::function<void(bool)> OnStartPlayerLoad;
    Action StopReviveTimer;
};

struct MainMenuUiCallbacks {
    Action openRatePanel;
};

struct WinUiCallbacks {
    std::function<void(int newTotal)> onMultiplyCoins;
};

/// The screen manager's hub.
struct UiCallbacks {
    InGameUiCallbacks inGameCallbacks;
    SetupUICallbacks setupUiCallbacks;
    MainMenuUiCallbacks mainMenucallbacks;
    WinUiCallbacks winUiCallbacks;
    Action FadeOut;
};

} // namespace game
