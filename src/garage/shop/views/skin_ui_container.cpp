/*
 * Draws the state of an item in its list cell and turns presses into shop actions. `Init` stores
 * the callbacks and fills in what stays fixed, such as the price and the league's gear;
 * `UpdateInfo` rereads the item's flags and can be called again after any change. A part's cell
 * adds a league cover, a price and a level to the basic lock and selection mark.
 */
#include "garage/shop/views/skin_ui_container.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/leagues/league_callbacks.h"
#include "garage/shop/views/shop_item_icon.h"
#include "vehicles/parts/shop_item.h"

namespace game {

SkinUiContainer::SkinUiContainer(ShopItem& item, const Widgets& widgets)
    : item(item), itemIcon(item.icon(widgets.iconHolder)), widgets(widgets) {
    itemIcon.OnInit(item);
}

void SkinUiContainer::Init(LeagueCallbacks&, ShopCallbacks& shop) {
    shopCallbacks = &shop;
    widgets.button.onClick.Subscribe(*this, [this] {
        // Ownership is read at the moment of the press, so a cell whose item has since been bought
        // equips it without a new subscription.
        shopCallbacks->shopAction(item.isUnlocked ? ShopActionType::Select : ShopActionType::Preview, item);
    });
}

void SkinUiContainer::UpdateInfo() {
    widgets.lockIcon.alpha = item.isUnlocked ? 0 : 1;
    widgets.selectImage.SetActive(item.isSelected);
}

void LeagueLockContainer::Init(LeagueType league, LeagueCallbacks& leagueCallbacks) {
    widgets.leagueGearIcon.picture =
        leagueCallbacks.GetLeagueVisual(static_cast<int>(league), LeagueVisualType::MiniGear);
    buildBackground(widgets.leagueBGParent, league);
}

void LeagueLockContainer::Show(bool isAvailible) {
    widgets.cgGroup.alpha = isAvailible ? 0 : 1;
}

void LeagueLockContainer::SetCanBuyForReward(bool val) {
    widgets.rewardedVisual.alpha = val ? 1 : 0;
}

void SkinCarPartUiContainer::Init(LeagueCallbacks& leaguesCallbacks, ShopCallbacks& shop) {
    SkinUiContainer::Init(leaguesCallbacks, shop);
    partWidgets.leagueLockContainer.Init(item.LeagueToUnlock, leaguesCallbacks);
    partWidgets.priceText.SetText(std::to_string(item.price));
}

void SkinCarPartUiContainer::UpdateInfo() {
    SkinUiContainer::UpdateInfo();
    // Needs `Init` first, for `shopCallbacks`. The shop is asked only about parts that are not yet
    // available: such a part shows the league cover, plus the ad mark if the answer is yes. An
    // available part that is not owned shows its price, and an owned one its level.
    buyForReward = !item.isAvailible && shopCallbacks->canBuyForReward(item);
    partWidgets.leagueLockContainer.Show(item.isAvailible);
    partWidgets.leagueLockContainer.SetCanBuyForReward(buyForReward);
    partWidgets.priceCanvasgroup.alpha = item.isAvailible && !item.isUnlocked ? 1 : 0;
    partWidgets.levelCG.alpha = item.isUnlocked ? 1 : 0;
    // The unchecked cast means that this kind of cell may hold only a `CarItem`, never a colour.
    partWidgets.levelText.SetText(std::to_string(static_cast<CarItem&>(item).itemUpgradeData.level));
}

} // namespace game
