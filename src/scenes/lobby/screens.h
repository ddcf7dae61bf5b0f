#pragma once

#include "app/screens/ui_currency_panel.h"
#include "scenes/garage/garage_screen.h"

namespace game {

class TutorialFadeContainer;
class UiManager;

/// Empty rectangles on the lobby, placed and sized for the buttons of other features to fill.
struct LobbySlots {
    Node& upgrades;
    Node& extraAmmo;
    Node& football;
};

struct Screens {
    UiManager& uiManager;
    CurrencyPanelMono currencyPanel;
    TutorialFadeContainer& tutorialContainer;
    LobbySlots slots;
    GarageScreen garage;
    /// For further screens of the lobby: it lies over the lobby and the garage and under the coin panel, and
    /// is inactive during a match.
    Node& menuOverlays;
};

} // namespace game
