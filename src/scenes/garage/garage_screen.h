#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

class InfoPanel;
class UiShop;

struct GarageScreen {
    UiShop& uiShop;
    InfoPanel& infoPanel;

    /// All but the scenery and the tray. A further page goes beside it, and hides it while it is open.
    engine::CanvasGroup& controls;
    /// The main page: its title, the total stats and the category buttons.
    engine::CanvasGroup& mainPage;
    /// The empty fifth place among the category buttons; see `BuildCategoryButton`.
    Node& missileCategorySlot;

    // No layout group places these, so the menu tutorial may lift them out and put them back.
    engine::Button& bodyCategory;
    engine::Button& wheelCategory;
    engine::Button& canonCategory;
    engine::Button& upgrade;
    engine::Button& back;
};

/// Fills `parent`, a rectangle on a canvas, and leaves the top right corner to the coin panel.
GarageScreen BuildGarageScreen(Node& parent);

} // namespace game
