/*
 * Sells an item by one of two routes, gold at once or an ad that is answered later through the
 * callback, and both end in CompletePurchase.
 */
#include "garage/missiles/purchase_new_item_manager.h"

#include "contracts/currency.h"
#include "garage/missiles/missile_manager.h"

namespace game {

PurchaseNewItemManager::PurchaseNewItemManager(INewShopItemManager& itemManager,
                                               ICurrencyManager& currencyManager,
                                               MediationCallbacks& mediationCallbacks)
    : itemManager(itemManager), currencyManager(currencyManager), mediationCallbacks(mediationCallbacks) {
    mediationCallbacks.SubscribeOnAdClosed(*this, [this](bool watched, RewardedAdType type) {
        // The pending item is cleared as it is taken, so a second closing event does not complete
        // the same purchase again.
        if (watched && type == RewardedAdType::Missile_Item && rewardItem)
            CompletePurchase(*std::exchange(rewardItem, nullptr));
    });
}

void PurchaseNewItemManager::PurchaseItem(INewShopItem& item) {
    // An owned item costs nothing more and shows no ad.
    if (item.IsUnlkocked)
        return;
    if (item.IsReward()) {
        // Noted before the ad is shown, so that the callback finds it however soon the ad closes.
        rewardItem = &item;
        mediationCallbacks.ShowReward(PLACEMENT_TYPE::Missile_Item, RewardedAdType::Missile_Item);
    } else if (currencyManager.IsEnought(CurrencyType::Gold, item.Price())) {
        CompletePurchase(item);
        currencyManager.AddCurrency(CurrencyType::Gold, -item.Price());
    }
}

void PurchaseNewItemManager::CompletePurchase(INewShopItem& item) {
    // Unlocking also equips, so listeners to the purchase find the item already in use.
    itemManager.UnlockItem(item);
    OnItemPurchased.Raise(item);
}

} // namespace game
