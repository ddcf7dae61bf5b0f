/*
 * Provides the pieces that garage pages are put together from: headings, the tray, the side panel,
 * and cells with their footers. The builders add nodes under the one they are given and return
 * what a caller needs for filling or driving them. Shared sizes and placements such as `Footer`
 * let pieces built apart line up or cover one another.
 */
#include "scenes/garage/page_pieces.h"

#include "engine/ui/pop_in.h"
#include "scenes/flourishes.h"
#include "shell/localization/tr.h"

namespace game::garage_page {

using namespace engine::kit;
using engine::CanvasGroup;

// Starting at 180 leaves 56 units beyond the back button's width of 124 for the margin and the
// gap.
void Title(Node& page, const Caption& caption) {
    Label(page, {.name = "title",
                 .at = At(Anchor::TopLeft, {180, -28}, {760, 96}),
                 .caption = caption,
                 .size = theme::titleText,
                 .align = Anchor::Left});
}

engine::Button& BackButton(Node& page) {
    return Button(page, {.name = "back",
                         .at = At(Anchor::TopLeft, {theme::margin, -26}, {124, 104}),
                         .color = theme::red,
                         .icon = "icons/back"})
        .button;
}

void Tray(Node& screen, float height) {
    Icon(screen, {.name = "tray", .at = Along(Edge::Bottom, height), .color = theme::deepPanel});
    // This edge is 8 units thick and raised by `height - 4`, so it straddles the top of the tray:
    // for a height of 300 it runs from 296 to 304.
    Icon(screen, {.at = Along(Edge::Bottom, 8, {0, 0, 0, height - 4}), .color = theme::ink});
}

// Keeps the stage clear of the tray and of the side panel, with 50 units more for the panel's
// margin and a gap.
Placement StageArea() {
    return Fill({0, 0, sidePanelSize.x + 50, trayHeight});
}

Node& SidePanel(const CanvasGroup& page) {
    // This group spans the space between header and tray, so the panel anchored to its right edge
    // is centred in that space and not on the whole screen.
    Node& between = Group(page.GetNode(), "side", Fill({0, headerHeight, 0, trayHeight}));
    Node& panel = Panel(between, {.at = At(Anchor::Right, {-theme::margin, 6}, sidePanelSize)}).GetNode();
    panel.Add<engine::PopIn>(page);
    // Callers get the padded inner node, not the panel, so their placements start inside the
    // padding.
    return Group(panel, "content", Fill({panelPadding, 14, panelPadding, panelPadding + 4}));
}

Node& EquippedPlaque(Node& parent) {
    Node& plaque = Well(parent).GetNode();
    Node& row = Row(plaque, {.padding = {24, 12}});
    Icon(row, {.at = Sized({64, 64}), .picture = "icons/check", .color = theme::green});
    Label(row, {.caption = Tr("EQUIPPED"), .size = 48, .color = theme::green});
    return plaque;
}

// The button goes on the root and the pictures on a card below it, so what a caller adds to the
// root lies over the whole card.
CellParts Cell(Node& parent, const std::string& name, Vec2 size) {
    Node& node = Group(parent, name, Sized(size));
    auto& button = node.Add<engine::Button>();
    Node& card = Card(node).GetNode();
    Icon(card,
         {.at = Fill({10, 6, 10, 50}), .picture = "icons/glow", .color = theme::white.WithAlpha(0.28f)});
    // The deep bottom inset lifts the icon above the footer: in a card of 244 by 236 the holder
    // measures 216 by 142.
    Node& iconHolder = Group(card, "icon_holder", Fill({14, 18, 14, 76}));
    Well(card, {.at = Footer()});

    CanvasGroup& lock = Layer(card, "lock", At(Anchor::TopLeft, {12, -12}, {44, 44}));
    Icon(lock.GetNode(), {.picture = "icons/lock"});
    // The positive offsets push the check mark 10 units out over the corner, while the lock sits
    // 12 units inside the opposite one.
    Node& equipped = BuildCheckMark(card, At(Anchor::TopRight, {10, 10}, {60, 60}));
    return {.button = button, .iconHolder = iconHolder, .equipped = equipped, .lock = lock};
}

Placement Footer() {
    return Along(Edge::Bottom, footerHeight, {14, 0, 14, 16});
}

// The amount is left blank for the owner to fill. The group comes with it, so coin and amount can
// be hidden together.
PriceParts PriceFooter(Node& cell) {
    CanvasGroup& price = Layer(cell, "price", Footer());
    Node& priceRow = Row(price.GetNode(), {.spacing = 8, .padding = {10, 0}});
    Icon(priceRow, {.at = Sized({42, 42}), .picture = "icons/coin"});
    return {price, Label(priceRow, {.size = 36, .color = theme::gold})};
}

// The pill fills the footer strip, so an offer added after a price covers it.
CanvasGroup& AdFooter(Node& cell) {
    CanvasGroup& offer = Layer(cell, "ad_offer", Footer());
    Pill(offer.GetNode(), {.color = theme::purple, .radius = 16});
    Node& row = Row(offer.GetNode(), {.spacing = 3, .padding = {6, 4}});
    Icon(row, {.at = Sized({36, 36}), .picture = "icons/play_ad"});
    Label(row, {.caption = Tr("FREE"), .size = theme::smallText});
    return offer;
}

} // namespace game::garage_page
