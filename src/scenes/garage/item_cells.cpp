#include "scenes/garage/item_cells.h"

#include "engine/ui/kit.h"
#include "garage/shop/views/skin_ui_container.h"
#include "shell/localization/tr.h"
#include "vehicles/parts/shop_item.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::CanvasGroup;

constexpr Vec2 partCellSize{244, 236};
constexpr Vec2 colorCellSize{200, 236};
constexpr float footerHeight = 54;
constexpr Insets footerInsets{14, 0, 14, 16};

struct LeagueLook {
    Caption name;
    Color color;
};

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

Placement Footer() {
    return Along(Edge::Bottom, footerHeight, footerInsets);
}

/// The card and the room for its icon. The cell's own node stays bare, for the selector to lie behind.
SkinUiContainer::Widgets BuildCard(Node& parent, const ShopItem& item, Vec2 size) {
    Node& node = Group(parent, item.id, Sized(size));
    auto& button = node.Add<engine::Button>();
    Node& card = Card(node).GetNode();
    Icon(card,
         {.at = Fill({10, 6, 10, 50}), .picture = "icons/glow", .color = theme::white.WithAlpha(0.28f)});
    Node& iconHolder = Group(card, "icon_holder", Fill({14, 18, 14, 76}));
    Well(card, {.at = Footer()});

    CanvasGroup& lock = Layer(card, "lock", At(Anchor::TopLeft, {12, -12}, {44, 44}));
    Icon(lock.GetNode(), {.picture = "icons/lock"});
    Node& equipped = Badge(card, {.name = "equipped",
                                  .at = At(Anchor::TopRight, {10, 10}, {60, 60}),
                                  .color = theme::green,
                                  .icon = "icons/check",
                                  .pulses = false});
    return {.button = button, .iconHolder = iconHolder, .selectImage = equipped, .lockIcon = lock};
}

void BuildLeagueBackground(Node& parent, LeagueType league) {
    const LeagueLook look = LookOf(league);
    parent.Add<engine::Box>(theme::deepPanel.WithAlpha(0.62f), engine::BoxStyle{.radius = 20});
    Node& tag =
        Well(parent, {.at = Along(Edge::Bottom, footerHeight, {8, 0, 8, 10}), .color = theme::ink}).GetNode();
    Label(tag, {.at = Fill({10, 4}), .caption = look.name, .size = theme::smallText, .color = look.color});
}

LeagueLockContainer& BuildLeagueLock(Node& cell) {
    CanvasGroup& overlay = Layer(cell, "league_lock");
    Node& node = overlay.GetNode();
    Node& background = Group(node, "background", Fill(theme::outline));
    engine::Image& gear = Icon(node, {.at = At(Anchor::TopLeft, {2, -2}, {76, 76})});
    Icon(gear.GetNode(), {.at = Fill(20), .picture = "icons/lock"});

    CanvasGroup& offer = Layer(node, "ad_offer", Footer());
    Pill(offer.GetNode(), {.color = theme::purple, .radius = 16});
    Node& row = Row(offer.GetNode(), {.spacing = 8, .padding = {12, 4}});
    Icon(row, {.at = Sized({42, 42}), .picture = "icons/play_ad"});
    Label(row, {.caption = Tr("FREE"), .size = theme::smallText});

    return node.Add<LeagueLockContainer>(LeagueLockContainer::Widgets{.cgGroup = overlay,
                                                                      .leagueGearIcon = gear,
                                                                      .leagueBGParent = background,
                                                                      .rewardedVisual = offer},
                                         BuildLeagueBackground);
}

} // namespace

SkinUiContainer& BuildPartCell(Node& parent, ShopItem& item) {
    const SkinUiContainer::Widgets card = BuildCard(parent, item, partCellSize);
    Node& node = card.button.GetNode();

    CanvasGroup& price = Layer(node, "price", Footer());
    Node& priceRow = Row(price.GetNode(), {.spacing = 8});
    Icon(priceRow, {.at = Sized({42, 42}), .picture = "icons/coin"});
    engine::Text& priceText = Label(priceRow, {.size = 36, .color = theme::gold});

    CanvasGroup& level = Layer(node, "level", Footer());
    Node& levelRow = Row(level.GetNode(), {.spacing = 8});
    Label(levelRow, {.caption = "LVL", .size = 34});
    engine::Text& levelText = Label(levelRow, {.size = 34});

    const SkinCarPartUiContainer::PartWidgets part{.leagueLockContainer = BuildLeagueLock(node),
                                                   .priceCanvasgroup = price,
                                                   .priceText = priceText,
                                                   .levelCG = level,
                                                   .levelText = levelText};
    return node.Add<SkinCarPartUiContainer>(item, card, part);
}

SkinUiContainer& BuildColorCell(Node& parent, ShopItem& item) {
    const SkinUiContainer::Widgets card = BuildCard(parent, item, colorCellSize);
    Node& node = card.button.GetNode();
    Label(Group(node, "footer", Footer()),
          {.at = Fill({8, 4}), .caption = item.partName, .size = theme::smallText});
    return node.Add<SkinColorUiContainer>(item, card);
}

} // namespace game
