/*
 * Builds the garage as a stack of layers: the workshop with the vehicle at the back, then the
 * tray, then the controls with the main page, one list for each category and a page shared by
 * bodies, wheels and cannons. The helpers return small structs of references, which
 * BuildGarageScreen gathers for UiShop. Later nodes lie in front of earlier ones, so the order of
 * the calls matters. The category buttons must also exist before the lists that refer to them.
 */
#include "scenes/garage/garage_screen.h"

#include "engine/ui/kit.h"
#include "garage/shop/views/buy_buttons.h"
#include "garage/shop/views/shop_panel.h"
#include "garage/shop/views/ui_shop.h"
#include "scenes/garage/category_button.h"
#include "scenes/garage/free_gold_button.h"
#include "scenes/garage/item_cells.h"
#include "scenes/garage/page_pieces.h"
#include "scenes/garage/stat_lines.h"
#include "scenes/garage/workshop.h"
#include "scenes/services/service_builders.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
using namespace garage_page;
using engine::CanvasGroup;
using engine::Text;

constexpr Vec2 categorySize{336, 244};

/// Place 0 is the leftmost of five.
Node& CategorySlot(Node& mainPage, int place) {
    // Place 2 is in the middle and the step is 336 + 28 = 364, so the five places stand at -728,
    // -364, 0, 364 and 728.
    const float x = static_cast<float>(place - 2) * (categorySize.x + 28);
    return Group(mainPage, "category_slot", At(Anchor::Bottom, {x, 26}, categorySize));
}

UiTotalStatsPanel& BuildTotalStats(const CanvasGroup& mainPage) {
    Node& panel = SidePanel(mainPage);
    Label(panel, {.at = Along(Edge::Top, 76), .caption = Tr("YOUR VEHICLE"), .size = 44});
    // The lines start 80 units down, just clear of the heading, which is 76 high.
    return panel.Add<UiTotalStatsPanel>(BuildStatLines(Group(panel, "lines", Fill({0, 80, 0, 0})), 72));
}

struct PricedButton {
    engine::Button& button;
    Text& price;
};

// The coin and the price join the caption in the button's content, in this order. The price has no
// text yet; its label is returned for a view to fill.
PricedButton GoldButton(Node& parent, const std::string& name, const Caption& caption) {
    const ButtonParts parts =
        Button(parent, {.name = name, .caption = caption, .color = theme::green, .textSize = 48});
    Icon(parts.content, {.at = Sized({62, 62}), .picture = "icons/coin"});
    return {parts.button, Label(parts.content, {.name = "price", .size = 48})};
}

ButtonParts AdButton(Node& parent, const std::string& name, const Caption& caption,
                     PLACEMENT_TYPE placement) {
    const ButtonParts parts = Button(parent, {.name = name,
                                              .caption = caption,
                                              .color = theme::purple,
                                              .icon = "icons/play_ad",
                                              .textSize = 48,
                                              .iconSize = 76});
    // The cover goes on the button's node and not on the parent, which can hold other buttons in
    // the same place.
    CoverWhileNoAd(parts.node, placement);
    return parts;
}

// The component sits on the parent beside others, and gets the label too, so "FREE " is only the
// text it starts with.
BuySkinRewardButton& BuildClaimButton(Node& parent, const std::string& name, PLACEMENT_TYPE placement) {
    const ButtonParts claim = AdButton(parent, name, "FREE ", placement);
    return parent.Add<BuySkinRewardButton>(claim.button, claim.label);
}

/// What the pages of bodies, wheels and cannons share.
struct PartPage {
    CanvasGroup& group;
    InfoPanel& info;
    BuySkinButton& buy;
    BuySkinRewardButton& claim;
    BuyUpgradeButton& upgrade;
    // The same button that the upgrade view holds as upgradeForCoins, kept here so that the
    // finished screen can hand it out.
    engine::Button& upgradeForGold;
};

// Three states in the same area: upgrade for gold, upgrade for an ad, and the highest level
// reached. Each has its own canvas group inside a common one, so a view can show one of them or
// hide them all at once.
BuyUpgradeButton::Widgets BuildUpgradeStates(Node& actions) {
    CanvasGroup& all = Layer(actions, "upgrades");
    CanvasGroup& forGold = Layer(all.GetNode(), "for_gold");
    CanvasGroup& forAd = Layer(all.GetNode(), "for_ad");
    CanvasGroup& atMax = Layer(all.GetNode(), "at_max");

    const PricedButton gold = GoldButton(forGold.GetNode(), "upgrade", Tr("UPGRADE"));
    const ButtonParts ad =
        AdButton(forAd.GetNode(), "upgrade_ad", Tr("UPGRADE"), PLACEMENT_TYPE::UPGRADE_CAR_PART_AD);
    Node& plaque = Row(Well(atMax.GetNode()).GetNode(), {.padding = {24, 12}});
    Icon(plaque, {.at = Sized({76, 76}), .picture = "icons/crown"});
    Label(plaque, {.caption = Tr("MAX LEVEL"), .size = 48, .color = theme::gold});

    return {.upgradeForCoins = gold.button,
            .upgradedForReward = ad.button,
            .priceText = gold.price,
            .mainCG = all,
            .buyCoinsCanvasGroup = forGold,
            .buyReward = forAd,
            .MaxLevel = atMax};
}

InfoPanel& BuildInfoPanel(Node& panel) {
    Node& heading = Group(panel, "heading", Along(Edge::Top, panelTitleHeight));
    // The 190 units kept free on the right hold the level tag, which is 170 wide, so a long name
    // does not run under it.
    Text& name =
        Label(heading, {.name = "part_name", .at = Fill({4, 0, 190, 0}), .size = 58, .align = Anchor::Left});
    Node& tag = Pill(heading, {.at = At(Anchor::Right, {0, 0}, {170, 66}), .color = theme::blue}).GetNode();
    Text& level = Label(tag, {.name = "part_level", .at = Fill({14, 4}), .size = 36});
    // Stays clear of the bottom actionHeight units, where ActionArea puts the buttons on the same
    // panel.
    Node& lines = Group(panel, "lines", Fill({0, panelTitleHeight + 8, 0, actionHeight}));
    return panel.Add<InfoPanel>(name, level, BuildStatLines(lines, 136));
}

/// Lies under the buttons of a side panel, and shows when none of them does.
Node& ActionArea(Node& panel, const Picture& icon, const Caption& otherwise) {
    Node& actions = Group(panel, "actions", Along(Edge::Bottom, actionHeight));
    // The note is the first child, so buttons added to the returned node later lie in front of it.
    Node& note = Row(Well(actions, {.at = Fill(10)}).GetNode(), {.padding = {24, 8}});
    Icon(note, {.at = Sized({56, 56}), .picture = icon});
    Label(note, {.caption = otherwise, .size = 34, .color = theme::muted});
    return actions;
}

// One page serves three categories. The gold, ad and upgrade buttons all lie in the same action
// area, and the three components that run them sit on its node.
PartPage BuildPartPage(Node& screen) {
    CanvasGroup& page = Layer(screen, "part_page");
    Node& panel = SidePanel(page);
    InfoPanel& info = BuildInfoPanel(panel);

    Node& actions = ActionArea(panel, "icons/lock", Tr("REACH A HIGHER LEAGUE"));
    const PricedButton buy = GoldButton(actions, "buy", Tr("BUY"));
    BuySkinRewardButton& claim = BuildClaimButton(actions, "claim", PLACEMENT_TYPE::UNLOCK_CAR_PART_AD);
    const BuyUpgradeButton::Widgets upgrade = BuildUpgradeStates(actions);
    return {.group = page,
            .info = info,
            .buy = actions.Add<BuySkinButton>(buy.button, buy.price),
            .claim = claim,
            .upgrade = actions.Add<BuyUpgradeButton>(upgrade),
            .upgradeForGold = upgrade.upgradeForCoins};
}

// The widgets of the list are collected here but not yet given to a panel, because parts and
// colours use different panel types. BuildPartList and BuildColorList finish the work.
struct Category {
    engine::Button& button;
    ShopPanelButton& entry;
    ShopPanel::Widgets list;
};

/// The button on the main page, and the list that it opens.
Category BuildCategory(Node& screen, Node& mainPage, ItemType type, const std::string& name,
                       const Caption& caption) {
    // The number of the ItemType is also the place in the row, so reordering the enum moves the
    // buttons. Place 4 is taken by the missile slot and must not be used by a type.
    const CategoryButton entry =
        BuildCategoryButton(CategorySlot(mainPage, static_cast<int>(type)), "category_" + name, caption);
    Text& level = Label(entry.face, {.name = "level",
                                     .at = At(Anchor::TopLeft, {24, -15}, {120, 40}),
                                     .size = 28,
                                     .color = theme::gold,
                                     .align = Anchor::Left});
    const ShopPanelButton::Widgets widgets{.openPanelButton = entry.button,
                                           .iconHolder = entry.iconHolder,
                                           .NewIndicator = entry.badge,
                                           .lvlText = level};
    auto& entryView = entry.button.GetNode().Add<ShopPanelButton>(widgets);

    // The list is a layer beside the main page and not inside it, so it can show while the main
    // page is hidden.
    CanvasGroup& page = Layer(screen, name + "_list");
    Title(page.GetNode(), caption);
    const ScrollParts cells = Scroll(page.GetNode(), {.at = Along(Edge::Bottom, trayHeight),
                                                      .axis = Axis::Horizontal,
                                                      .spacing = 24,
                                                      .padding = {theme::margin, 0}});
    // No cells are made here: the panel gets the function that builds the right kind. The selector
    // is one frame for the whole list, and Fill(-9) makes it reach 9 units beyond its parent on
    // every side, so that it surrounds what it marks.
    return {entry.button,
            entryView,
            {.cg = page,
             .scroll = cells.view,
             .containerPrefab = type == ItemType::Color ? BuildColorCell : BuildPartCell,
             .selectorImage = Frame(page.GetNode(), {.name = "selector", .at = Fill(-9)}).GetNode()}};
}

ShopPanel& BuildPartList(const Category& category, ItemType type) {
    return category.list.cg.GetNode().Add<ShopCarPartPanel>(type, category.list, category.entry);
}

// Colours do not use the shared part page; their side panel belongs to the list's own page. The
// category is taken by value because one widget is still added to it below, and the caller's copy
// stays as it was.
ShopPanel& BuildColorList(Category category) {
    Node& page = category.list.cg.GetNode();
    Node& panel = SidePanel(category.list.cg);
    // The card ends 20 units above the action area. It stands for the main colour, and the strip
    // along its bottom for the extra one, with the name on it.
    engine::Box& main = Card(panel, {.name = "main_color", .at = Fill({0, 16, 0, actionHeight + 20})});
    Icon(
        main.GetNode(),
        {.at = Fill({20, 16, 20, 130}), .picture = "icons/glow_rays", .color = theme::white.WithAlpha(0.5f)});
    Icon(main.GetNode(), {.at = Fill({20, 46, 20, 160}), .picture = "icons/paint"});
    engine::Box& extra = Card(main.GetNode(), {.name = "extra_color", .at = Along(Edge::Bottom, 124)});
    Text& name = Label(extra.GetNode(), {.name = "color_name", .at = Fill({24, 8, 24, 16}), .size = 58});

    Node& actions = Group(panel, "actions", Along(Edge::Bottom, actionHeight));
    // Has to be set before the widgets go to ShopColorPanel. The plaque is also built before the
    // claim button, so the button lies in front of it.
    category.list.helpPreviewText = &EquippedPlaque(actions);

    BuySkinRewardButton& claim = BuildClaimButton(actions, "claim_color", PLACEMENT_TYPE::BUY_COLOR_AD);
    return page.Add<ShopColorPanel>(
        category.list, category.entry,
        ShopColorPanel::ColorWidgets{
            .nameBg = extra, .imageBg2 = main, .colorName = name, .buySkinRewardButton = claim});
}

} // namespace

GarageScreen BuildGarageScreen(Node& parent) {
    CanvasGroup& group = Layer(parent, "garage_screen");
    Node& screen = group.GetNode();
    // The lobby stays where it is, behind this screen.
    screen.Add<engine::Widget>().blocksInput = true;

    const Workshop workshop = BuildWorkshop(screen, StageArea());
    Tray(screen);

    // Holds everything but the workshop and the tray, so that a caller can fade the controls and
    // leave the vehicle in view.
    CanvasGroup& controls = Layer(screen, "controls");
    Node& pages = controls.GetNode();
    CanvasGroup& mainPage = Layer(pages, "main_page");
    Node& main = mainPage.GetNode();
    Title(main, Tr("GARAGE"));
    UiTotalStatsPanel& totalStats = BuildTotalStats(mainPage);
    const Category bodies = BuildCategory(pages, main, ItemType::Body, "body", Tr("BODY"));
    const Category wheels = BuildCategory(pages, main, ItemType::Wheel, "wheel", Tr("WHEELS"));
    const Category canons = BuildCategory(pages, main, ItemType::Canon, "canon", Tr("CANNON"));
    const Category colors = BuildCategory(pages, main, ItemType::Color, "color", Tr("PAINT"));
    // Only an empty place in the row; it is returned for a caller to fill.
    Node& missileSlot = CategorySlot(main, 4);
    const PartPage partPage = BuildPartPage(pages);

    // One button for all the pages. It comes after them, so none of them can cover it.
    engine::Button& back = BackButton(pages);

    // Building goes on inside this list: the four panels are added to their pages first and then
    // the free gold button, as braced lists are evaluated in order. The colour list is the only
    // one with a panel type of its own.
    auto& uiShop = screen.Add<UiShop>(UiShop::Widgets{
        .shopPanels = {{ItemType::Body, &BuildPartList(bodies, ItemType::Body)},
                       {ItemType::Wheel, &BuildPartList(wheels, ItemType::Wheel)},
                       {ItemType::Canon, &BuildPartList(canons, ItemType::Canon)},
                       {ItemType::Color, &BuildColorList(colors)}},
        .rewardGoldButton = BuildFreeGoldButton(pages),
        .cg = group,
        .mainGaragePanel = mainPage,
        .carItemCommon = partPage.group,
        .buyButton = partPage.buy,
        .buyRewardButton = partPage.claim,
        .closeShopButton = back,
        .buyUpgradeButton = partPage.upgrade,
        .infoPanel = partPage.info,
        .upgradePs = workshop.upgradeSparks,
        .shopPreviewContainer = workshop.preview,
        .uiStatPanel = totalStats,
    });
    // These references point into the nodes built above, so they are good only as long as the
    // screen exists.
    return {.uiShop = uiShop,
            .infoPanel = partPage.info,
            .controls = controls,
            .mainPage = mainPage,
            .missileCategorySlot = missileSlot,
            .bodyCategory = bodies.button,
            .wheelCategory = wheels.button,
            .canonCategory = canons.button,
            .upgrade = partPage.upgradeForGold,
            .back = back};
}

} // namespace game
