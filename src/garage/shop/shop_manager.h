#pragma once

#include "contracts/ads.h"
#include "contracts/pop_ups.h"
#include "garage/leagues/league_callbacks.h"
#include "garage/shop/shop_callbacks.h"

namespace game {

class GoldRewardManager;
class ICurrencyManager;
struct SaveDataCallbacks;
struct SkinData;
class UpgradeCarManager;

/// The garage's rules: which items are offered, owned and equipped, and how they are bought or claimed for
/// ads. The state lives on the catalogue's items and in the garage record, which is saved after each change.
class ShopManager : public engine::Component, public IPopupRequirements {
public:
    struct Collaborators {
        LeagueCallbacks& leagueCallbacks;
        const Catalogue& items;
        const EquippedItems& playerParts;
        MediationCallbacks& mediationCallbacks;
        SaveDataCallbacks& saveCallbacks;
        /// Records the item in `playerParts` and puts it on the player's vehicle.
        std::function<void(ShopItem&)> SetPlayerPart;
        Action onItemUpgrade;
        std::function<int()> getMaxDetailLeague;
        ICurrencyManager& currencyManager;
    };

    ShopManager(UpgradeCarManager& upgradeManager, GoldRewardManager& goldRewardManager)
        : upgradeManager(upgradeManager), goldRewardManager(goldRewardManager) {}

    ShopCallbacks& Init(Collaborators collaborators);
    /// Rebuilds the items' state from the saved record; after the league manager has loaded.
    void OnLoadData();

    void ShopAction(ShopActionType type, ShopItem& item);
    /// With `resafe` the change is also saved and announced, and a granted item is equipped.
    void SelectPlayerSkin(ItemType type, const std::string& id, bool resafe);
    void UnlockSkin(ItemType type, const std::string& id, bool resafe);
    /// Grants an item that its league has not brought yet.
    void UnlockAvailibleSkin(ItemType type, const std::string& id);
    void DebugUnlockAllSkins();

    std::vector<PopupType> RequestPopUp(PopUpShowCondition condition) override;
    void OnPopupAction(PopupType type, PopUpAction action) override;

    UpgradeCarManager& upgradeManager;

private:
    SkinData& Record() const;
    void SaveRecord() const;

    void OnLeagueInfoChange(const LeagueUiInfo& leagueInfo, bool firstLoad);
    void RestoreItem(ShopItem& item);
    void RestoreSelection(ItemType type);
    /// Selects the first owned item of the type. Null if there is none, or the catalogue lacks it.
    const ShopItem* RestoreDefaultSelected(ItemType type);
    void SetAvailibleSkin(ShopItem& item);

    void Buy(ShopItem& item);
    void Claim(ShopItem& item);
    void GetReward(bool val, RewardedAdType type);
    void CountRewardedView(ShopItem& item);
    void OnUpgradeItem(ShopItem& item);

    bool EnoughtCoins(const ShopItem& item) const;
    bool CanBuyItemRewarded(const ShopItem& item) const;
    bool CheckCanBuySkins(ItemType type) const;
    bool CheckAllCanBuySkins() const;

    GoldRewardManager& goldRewardManager;
    std::optional<Collaborators> with;
    std::optional<ShopCallbacks> shopCallbacks;

    /// The league for which the offer was last worked out.
    int playerLeague = -1;
    /// Kept for the load step, which comes later.
    LeagueUiInfo firstLEagueLoaded;
    /// Waits for the end of an ad.
    ShopItem* shopItemToBuy = nullptr;
    bool needToShowNewItems = false;
};

} // namespace game
