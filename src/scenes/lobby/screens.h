#pragma once

#include "app/screens/ui_currency_panel.h"
#include "scenes/hud/battle_hud.h"
#include "scenes/lobby/lobby_screen.h"

namespace game {

class TutorialFadeContainer;
class UiAudioSystem;
class UiManager;

struct Screens {
    UiManager& uiManager;
    CurrencyPanelMono currencyPanel;
    TutorialFadeContainer& tutorialContainer;
    LobbySlots slots;
    GarageScreen garage;
    /// For further screens of the lobby: it lies over the lobby and the garage and under the coin panel, and
    /// is inactive during a match.
    Node& menuOverlays;
    BattleHud hud;
};

/// Every screen of the main scene, from the lobby up to the loading screen, which starts out shown. The
/// localisation must have been built, and the league backgrounds registered before the first frame.
Screens BuildScreens(Node& root, UiAudioSystem& uiAudioSystem);

} // namespace game
