#pragma once

#include "contracts/common.h"
#include "engine/ui/kit.h"

/// What the pages of the garage, and the screens that look like them, are made of.
namespace game::garage_page {

inline constexpr float headerHeight = 140;
inline constexpr float trayHeight = 300;
inline constexpr Vec2 sidePanelSize{600, 604};
inline constexpr float panelPadding = 30;
inline constexpr float panelTitleHeight = 100;
inline constexpr float actionHeight = 132;
inline constexpr float footerHeight = 54;

void Title(Node& page, const engine::kit::Caption& caption);
engine::Button& BackButton(Node& page);
void Tray(Node& screen, float height = trayHeight);
/// The room that the side panel and the tray leave.
engine::Placement StageArea();
/// The slab on the right; returns the room inside its padding.
Node& SidePanel(const engine::CanvasGroup& page);
Node& EquippedPlaque(Node& parent);

struct CellParts {
    engine::Button& button;
    Node& iconHolder;
    Node& equipped;
    engine::CanvasGroup& lock;
};

/// A card of a list. The cell's own node stays bare, for a selector to lie behind the card.
CellParts Cell(Node& parent, const std::string& name, Vec2 size);

struct PriceParts {
    engine::CanvasGroup& group;
    engine::Text& text;
};

/// The strip at the bottom of a cell, and two things to put there.
engine::Placement Footer();
PriceParts PriceFooter(Node& cell);
engine::CanvasGroup& AdFooter(Node& cell);

} // namespace game::garage_page
