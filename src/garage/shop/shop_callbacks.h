#pragma once

#include "contracts/stats.h"
#include "garage/shop/catalogue.h"

// The hubs through which screens and the match reach the garage.
namespace game {

struct ColorSet;

/// What the player asks for, and what the shop reports back.
enum class ShopActionType { Select, Buy, Claim, Preview, Availible, Upgrade, UpgradeClaim, ChangeRVCount };
enum class UpgradeState { CanUpgradeCoins, NotEnoughtMoney, MaxLevel, CanUpgradeReward };

struct UpgradeCallbacks {
    std::function<UpgradeState(const CarItem&)> canUpgrade;
    std::function<float(const CarItem&, StatType)> getMaxStat;
};

/// Free gold for an ad.
struct RewardCoinsCallbacks {
    Action TryGetreward;
    std::function<int()> getRewardCount;
    Event<int> setUiRewardCount;
    /// What is left of the lock, as "mm:ss".
    Event<const std::string&> onRewardTimeUpdate;
    Event<bool> onLockReward;
    Event<> onGoldReceive;
};

struct ShopCallbacks {
    UpgradeCallbacks& upgradeCallbacks;
    RewardCoinsCallbacks& rewardCoinsCallback;
    std::function<int(ItemType, const std::string& id)> getSkinPrice{};
    std::function<bool(ItemType, const std::string& id)> enoughtMoney{};
    /// Whether the player can afford something worth having, of any type.
    std::function<bool()> availibleSkins{};
    std::function<bool(const ShopItem&)> canBuyForReward{};
    std::function<bool(ItemType)> availibleSkinsType{};
    std::function<ShopItem&(ItemType)> getSelectedSkin{};
    std::function<void(ShopActionType, ShopItem&)> shopAction{};
    std::function<const Catalogue&()> getItems{};

    Event<> onShopLoaded{};
    /// After a change of league has been applied.
    Event<> onRankChanged{};
    /// With the items that a new league has brought.
    Event<const std::vector<ShopItem*>&> onItemsAvailible{};
    Event<ShopActionType, ShopItem&> OnShopAction{};
};

struct SkinCallbacks {
    ShopCallbacks& shopCallbacks;
    /// A part or colour for a bot.
    std::function<ShopItem&(ItemType)> getRandomItem;
    std::function<const ColorSet&()> getPlayerColor;
    std::function<StatTable()> getPlayerStats;
};

} // namespace game
