/*
 * Builds the missile page beside the garage's controls and connects its parts. `BuildMissileShop`
 * lays out the stage, the row for the cells and the side panel, then hands them to
 * `NewShopContainer` with the skins read from data/missiles.json. It makes no cells itself but
 * passes on `BuildSkinCell` as their template. The missile pictures, name and prices are created
 * blank and handed to the views through their widget structs.
 */
#include "scenes/garage/missile_shop.h"

#include "engine/core/data.h"
#include "garage/missiles/new_shop_container.h"
#include "garage/missiles/views/new_item_shop_icon_view.h"
#include "garage/missiles/views/new_shop_buttons_view.h"
#include "garage/missiles/views/ui_new_item_shop_panel.h"
#include "scenes/garage/category_button.h"
#include "scenes/garage/flight_preview.h"
#include "scenes/garage/free_gold_button.h"
#include "scenes/garage/garage_screen.h"
#include "scenes/garage/page_pieces.h"
#include "scenes/garage/workshop.h"
#include "scenes/services/service_builders.h"
#include "shell/localization/tr.h"

#include <algorithm>

namespace game {
namespace {

using namespace engine::kit;
using namespace garage_page;
using engine::CanvasGroup;
using engine::Data;

constexpr Vec2 cellSize{172, 236};

std::vector<MissileItemData> ReadSkins(const Data& list) {
    std::vector<MissileItemData> skins;
    for (const Data& entry : list.Items()) {
        const MissileItemData skin{{.icon = Picture(entry["icon"].Text()),
                                    .price = entry["price"].AtLeast(0).Int(),
                                    .IsRewardItem = entry["paidByAd"].Bool(),
                                    .ItemName = entry["name"].Text(),
                                    .ID = entry["id"].Text()},
                                   entry["skin"].Enum<MissleSkinType>()};
        // The new skin is not in the list yet, so a match can only be an earlier entry with the
        // same id. After the push, each entry would count itself.
        entry["id"].Require(std::ranges::count(skins, skin.ID, &MissileItemData::ID) == 0, "is taken");
        skins.push_back(skin);
    }
    // An empty list is refused, since the shop needs at least one skin to serve as the default.
    list.Require(!skins.empty(), "lacks a default skin");
    return skins;
}

/// A missile on its way up, in the middle of `parent`.
engine::Image& Climbing(Node& parent, float length, float degrees) {
    // Made without a picture: callers pass the image on to the views. The box is square, so
    // `length` bounds the missile both ways before it is turned.
    engine::Image& missile = Icon(parent, {.name = "skin", .at = Sized({length, length})});
    missile.GetNode().SetLocalRotation(degrees);
    return missile;
}

INewItemShopIconView& BuildSkinCell(Node& parent, INewShopItem& item) {
    const CellParts cell = Cell(parent, item.ID(), cellSize);
    Node& node = cell.button.GetNode();
    // The negative inset lets the selector stand out 9 units on each side of the cell. Moving it
    // to index 0 puts it behind the card, which was added earlier, so the card covers its middle.
    CanvasGroup& selection = Layer(node, "selector", Fill(-9));
    Frame(selection.GetNode());
    selection.GetNode().SetSiblingIndex(0);
    Label(Group(node, "footer", Footer()), {.at = Fill({8, 4}), .caption = Tr(item.Name()), .size = 26});

    // While the skin is locked, its cost covers its name.
    CanvasGroup& locked = Layer(node, "locked");
    // The lock moves from the card to this layer, so that it shows and hides together with the
    // cost.
    cell.lock.GetNode().SetParent(locked.GetNode());
    // This plate goes between the name and the price; without it the two texts would be drawn over
    // each other.
    Well(locked.GetNode(), {.at = Footer()});
    const PriceParts price = PriceFooter(locked.GetNode());
    // A reward item is paid for by an ad, so its gold price is switched off, and the ad offer
    // built below takes the same strip.
    price.group.GetNode().SetActive(!item.IsReward());

    // The check mark comes from `Cell` as a plain node, so it is given a canvas group here, while
    // the other layers already have theirs.
    return node.Add<NewItemShopIconView>(
        item, NewItemShopIconView::Widgets{.selectionCanvas = selection,
                                           .lockedCg = locked,
                                           .rewardCanvasGroup = AdFooter(locked.GetNode()),
                                           .equippedCanvasGroup = cell.equipped.Add<CanvasGroup>(),
                                           .spriteImg = Climbing(cell.iconHolder, 200, 40),
                                           .priceText = price.text,
                                           .selectButton = cell.button});
}

// Switches off the button's standard content and lays two faces in its place, one for gold and one
// for an ad. They share the same area, and each has a canvas group through which
// `NewItemBuyButton` can show or hide it.
NewItemBuyButton& BuildBuyButton(Node& actions) {
    const ButtonParts buy = Button(actions, {.name = "buy", .color = theme::green});
    buy.content.SetActive(false);

    Node& forGold = Row(buy.face, {.name = "for_gold", .spacing = 12, .padding = {16, 0}});
    Label(forGold, {.caption = Tr("BUY"), .size = 48});
    Icon(forGold, {.at = Sized({62, 62}), .picture = "icons/coin"});

    CanvasGroup& forAd = Layer(buy.face, "for_ad");
    Node& adRow = Row(forAd.GetNode(), {.spacing = 12, .padding = {16, 0}});
    Icon(adRow, {.at = Sized({76, 76}), .picture = "icons/play_ad"});
    Label(adRow, {.caption = Tr("FREE"), .size = 48});
    // The cover goes on the ad face alone, so the gold face is left as it is when there is no ad.
    CoverWhileNoAd(forAd.GetNode(), PLACEMENT_TYPE::Missile_Item);

    // The price label is added while this struct is filled, after the coin, so the row reads
    // "BUY", coin, amount. The row is a plain node and gets its canvas group here as well.
    return buy.node.Add<NewItemBuyButton>(NewItemBuyButton::Widgets{
        .BuyButton = buy.button,
        .plate = buy.plate,
        .priceText = Label(forGold, {.name = "price", .size = 48}),
        .priceCanvasGroup = forGold.Add<CanvasGroup>(),
        .rewardCanvasGroup = forAd,
    });
}

// The view's widgets do not include the portrait, so it is returned beside the view for the panel
// to use as a preview.
struct Controls {
    NewShopButtonsView& view;
    engine::Image& portrait;
};

Controls BuildControls(Node& page) {
    CanvasGroup& group = Layer(page, "controls");
    Node& node = group.GetNode();
    Node& panel = SidePanel(group);
    engine::Text& name =
        Label(panel, {.name = "skin_name", .at = Along(Edge::Top, panelTitleHeight), .size = 58});
    // The card fills what the title and the actions leave, with a gap of 4 units above it and 20
    // below.
    Node& card = Card(panel, {.at = Fill({0, panelTitleHeight + 4, 0, actionHeight + 20})}).GetNode();
    Icon(card, {.at = Fill(8), .picture = "icons/glow_rays", .color = theme::white.WithAlpha(0.6f)});
    Node& actions = Group(panel, "actions", Along(Edge::Bottom, actionHeight));
    // Built before the buy button and in the same strip, so it lies under the button and comes
    // into view when the button is hidden.
    EquippedPlaque(Group(actions, "otherwise", Fill(10)));

    const NewShopButtonsView::Widgets widgets{
        .buyButton = BuildBuyButton(actions),
        .nameText = name,
        .cg = group,
        .backButton = BackButton(node),
        .rewardGoldButton = BuildFreeGoldButton(node),
    };
    return {.view = node.Add<NewShopButtonsView>(widgets), .portrait = Climbing(card, 380, 24)};
}

// The button is built inside the slot, while the component that handles it sits on the slot
// itself.
NewItemCategoryButton& BuildOpenButton(Node& slot) {
    const CategoryButton entry = BuildCategoryButton(slot, "category_missile", Tr("MISSILES"));
    return slot.Add<NewItemCategoryButton>(entry.button, Climbing(entry.iconHolder, 210, 16));
}

} // namespace

// The page becomes a sibling of `garage.controls`, so it stays visible when the controls are
// hidden; as their child it would vanish with them. The controls must therefore already have a
// parent, which is dereferenced here without a test.
NewShopContainer& BuildMissileShop(const GarageScreen& garage) {
    CanvasGroup& group = Layer(*garage.controls.GetNode().Parent(), "missile_page");
    Node& page = group.GetNode();

    // The monitor stands on the podium and hides the vehicle.
    Node& stage = BuildStage(page, StageArea());
    Node& stand = Group(stage, "stand", At(Anchor::Bottom, {0, 84}, {1080, 556}));
    engine::Image& flying = BuildFlightPreview(stand, Fill());
    // A group of no size marks the middle of the stand as the place for the sparks. It is added
    // after the preview, so they are drawn over it.
    engine::ParticleSystem& sparks = BuildSparks(Group(stand, "sparks", Sized({0, 0})));

    Title(page, Tr("MISSILES"));
    Node& cells = Row(page, {.name = "skins", .at = Along(Edge::Bottom, trayHeight), .spacing = 16});
    // Must come before the widgets below, because the portrait made here is one of the two
    // previews. The panel holds both, the flying missile and the portrait.
    const Controls controls = BuildControls(page);
    const UiNewItemShopPanel::Widgets widgets{
        .canvasGroup = group,
        .itemContainer = cells,
        .previews = {&flying, &controls.portrait},
        .unlockSparks = sparks,
    };
    auto& panel = page.Add<UiNewItemShopPanel>(widgets);
    // The container comes last, as its settings refer to the panel and the controls built above.
    // The skins are read and the category button is made while the settings are filled.
    return page.Add<NewShopContainer>(NewShopContainer::Settings{
        .missileItemsDatas = ReadSkins(Data::Load("data/missiles.json")["skins"]),
        .panel = panel,
        .missleOpenButton = BuildOpenButton(garage.missileCategorySlot),
        .newShopButtonsView = controls.view,
        .newItemShopIconViewPrefab = BuildSkinCell,
        .GarageButtonsCg = garage.controls,
    });
}

} // namespace game
