/*
 * Builds the two kinds of garage list cell from one shared card, then lays extra pieces over it
 * and adds the container that drives them. `BuildCard` makes the card and passes on the widgets
 * that both containers need. A part cell adds a price, a level and a league lock, each in a canvas
 * group of its own; a colour cell adds just its name. Pieces added later are drawn over earlier
 * ones, so the order of the calls matters.
 */
#include "scenes/garage/item_cells.h"

#include "engine/ui/kit.h"
#include "garage/shop/views/skin_ui_container.h"
#include "scenes/garage/page_pieces.h"
#include "shell/localization/tr.h"
#include "vehicles/parts/shop_item.h"

namespace game {
namespace {

using namespace engine::kit;
using namespace garage_page;
using engine::CanvasGroup;

constexpr Vec2 partCellSize{244, 236};
constexpr Vec2 colorCellSize{200, 236};

struct LeagueLook {
    Caption name;
    Color color;
};

// Platinum leaves the switch by `break` and takes the last return, as would a value that no case
// names, so there is a look to return on every path.
LeagueLook LookOf(LeagueType league) {
    switch (league) {
    case LeagueType::Wood: return {Tr("WOOD"), Color::Hex(0xd9a066)};
    case LeagueType::Copper: return {Tr("COPPER"), Color::Hex(0xff9a5c)};
    case LeagueType::Silver: return {Tr("SILVER"), Color::Hex(0xd5e2ff)};
    case LeagueType::Gold: return {Tr("GOLD"), theme::gold};
    case LeagueType::Platinum: break;
    }
    return {Tr("PLATINUM"), Color::Hex(0x8ff0ee)};
}

// The button sits on the cell's root node, so callers reach that node through
// `card.button.GetNode()` and put their footers beside the card, over it.
SkinUiContainer::Widgets BuildCard(Node& parent, const ShopItem& item, Vec2 size) {
    const CellParts cell = Cell(parent, item.id, size);
    return {.button = cell.button,
            .iconHolder = cell.iconHolder,
            .selectImage = cell.equipped,
            .lockIcon = cell.lock};
}

// `BuildLeagueLock` knows no league, so it hands this function to the container, which supplies
// both arguments. Each call adds to `parent` and clears nothing there.
void BuildLeagueBackground(Node& parent, LeagueType league) {
    const LeagueLook look = LookOf(league);
    parent.Add<engine::Box>(theme::deepPanel.WithAlpha(0.62f), engine::BoxStyle{.radius = 20});
    Node& tag =
        Well(parent, {.at = Along(Edge::Bottom, footerHeight, {8, 0, 8, 10}), .color = theme::ink}).GetNode();
    Label(tag, {.at = Fill({10, 4}), .caption = look.name, .size = theme::smallText, .color = look.color});
}

// The background is a separate, empty node made before the gear, so whatever is put into it later
// still lies under the gear, the lock and the ad offer.
LeagueLockContainer& BuildLeagueLock(Node& cell) {
    CanvasGroup& overlay = Layer(cell, "league_lock");
    Node& node = overlay.GetNode();
    Node& background = Group(node, "background", Fill(theme::outline));
    engine::Image& gear = Icon(node, {.at = At(Anchor::TopLeft, {2, -2}, {76, 76})});
    Icon(gear.GetNode(), {.at = Fill(20), .picture = "icons/lock"});

    const LeagueLockContainer::Widgets widgets{
        .cgGroup = overlay,
        .leagueGearIcon = gear,
        .leagueBGParent = background,
        .rewardedVisual = AdFooter(node),
    };
    return node.Add<LeagueLockContainer>(widgets, BuildLeagueBackground);
}

} // namespace

SkinUiContainer& BuildPartCell(Node& parent, ShopItem& item) {
    const SkinUiContainer::Widgets card = BuildCard(parent, item, partCellSize);
    Node& node = card.button.GetNode();

    const PriceParts price = PriceFooter(node);

    CanvasGroup& level = Layer(node, "level", Footer());
    Node& levelRow = Row(level.GetNode(), {.spacing = 8});
    Label(levelRow, {.caption = "LVL", .size = 34});
    engine::Text& levelText = Label(levelRow, {.size = 34});

    // The league lock is built here, after the price and the level, so its overlay covers both.
    // All three use the footer strip and would overlap if shown together, which is why the
    // container gets a group for each.
    const SkinCarPartUiContainer::PartWidgets part{.leagueLockContainer = BuildLeagueLock(node),
                                                   .priceCanvasgroup = price.group,
                                                   .priceText = price.text,
                                                   .levelCG = level,
                                                   .levelText = levelText};
    return node.Add<SkinCarPartUiContainer>(item, card, part);
}

SkinUiContainer& BuildColorCell(Node& parent, ShopItem& item) {
    const SkinUiContainer::Widgets card = BuildCard(parent, item, colorCellSize);
    Node& node = card.button.GetNode();
    Label(Group(node, "footer", Footer()),
          {.at = Fill({8, 4}), .caption = Tr(item.partName), .size = theme::smallText});
    return node.Add<SkinColorUiContainer>(item, card);
}

} // namespace game
