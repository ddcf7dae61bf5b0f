#pragma once

#include "contracts/ads.h"

namespace game {

class ICurrencyManager;
class INewShopItem;
class INewShopItemManager;

class INewItemPurchaseManager {
public:
    virtual ~INewItemPurchaseManager() = default;
    virtual void PurchaseItem(INewShopItem& item) = 0;

    Event<INewShopItem&> OnItemPurchased;
};

/// Unlocks an item for its price in gold, or for one watched ad.
class PurchaseNewItemManager : public INewItemPurchaseManager, public engine::Object {
public:
    PurchaseNewItemManager(INewShopItemManager& itemManager, ICurrencyManager& currencyManager,
                           MediationCallbacks& mediationCallbacks);

    void PurchaseItem(INewShopItem& item) override;

private:
    void CompletePurchase(INewShopItem& item);

    INewShopItemManager& itemManager;
    ICurrencyManager& currencyManager;
    MediationCallbacks& mediationCallbacks;
    /// The item whose ad is pending.
    INewShopItem* rewardItem = nullptr;
};

} // namespace game
