#pragma once

#include "scenes/garage/garage_screen.h"

namespace game {

class RateUiPanel;
class UiMainMenu;

/// Empty rectangles on the lobby, placed and sized for the buttons of other features to fill.
struct LobbySlots {
    Node& upgrades;
    Node& extraAmmo;
    Node& football;
};

struct LobbyScreen {
    UiMainMenu& menu;
    GarageScreen garage;
    LobbySlots slots;
    /// For further screens: it lies over the lobby and the garage, and is inactive during a match.
    Node& overlays;
    engine::Button& battle;
    engine::Button& garageButton;
    engine::Button& settings;
};

/// The lobby and the garage on a canvas under `root`, and the lobby's camera and background in the world.
LobbyScreen BuildLobbyScreen(Node& root, RateUiPanel& ratePanel);

} // namespace game
