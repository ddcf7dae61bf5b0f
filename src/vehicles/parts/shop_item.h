#pragma once

#include "contracts/progress.h"
#include "vehicles/parts/car_part.h"

#include <set>

namespace game {

class ShopItemIcon;

/// One thing that the garage sells. There is exactly one instance of each, so everybody sees the same flags.
struct ShopItem {
    virtual ~ShopItem() = default;

    std::function<ShopItemIcon&(Node& parent)> icon;
    std::string partName;
    ItemType itemType = ItemType::Body;
    std::string id;
    int price = 0;

    /// Owned, equipped, and on offer.
    bool isUnlocked = false;
    bool isSelected = false;
    bool isAvailible = false;

    /// Paid for with `TotalRVCounts` rewarded ads instead of gold, of which `RVCounts` have been watched.
    bool buyForReward = false;
    int TotalRVCounts = 0;
    int RVCounts = 0;

    LeagueType LeagueToUnlock = LeagueType::Wood;

protected:
    explicit ShopItem(ItemType itemType) : itemType(itemType) {}
};

/// A part's level, and what the next one brings and costs.
struct ItemUpgradeData {
    void Init();
    bool CanUpgrade() const { return level < maxlevel; }

    std::set<StatType> statsForUpgrade;
    StatTable nextUpgradeValues;
    int level = 1;
    int maxlevel = 1;
    int upgradePrice = 0;
};

/// A body, wheel or cannon on sale. It keeps its template at its own level.
struct CarItem : ShopItem {
    void Init() { itemUpgradeData.Init(); }
    bool CanUpgrade() const { return itemUpgradeData.CanUpgrade(); }
    void UpgradeStat(StatType type, float val, float nextVal);
    void SetUpgradeInfo(int level, int newUpgradedPrice);
    /// Null at the highest level.
    const StatTable* GetNextUpgradeStats() const;
    void UpdateStats(StatType st, float val);

    /// For setting a catalogue up: the first two copy from the template, the third to it.
    void SetName() { partName = carPart.partName; }
    void SetStatInfo();
    void SetStatToPart() { carPart.stats = stats; }

    CarPartTemplate carPart;
    CarPartType carPartType;
    /// At the current level, and at level 1.
    StatTable stats;
    StatTable startStats;
    ItemUpgradeData itemUpgradeData;

protected:
    CarItem(ItemType itemType, CarPartType carPartType) : ShopItem(itemType), carPartType(carPartType) {}
};

struct BodyItem : CarItem {
    BodyItem() : CarItem(ItemType::Body, CarPartType::Body) {}
};

struct WheelItem : CarItem {
    WheelItem() : CarItem(ItemType::Wheel, CarPartType::Wheel) {}
};

struct CanonItem : CarItem {
    CanonItem() : CarItem(ItemType::Canon, CarPartType::Canon) {}
};

/// A paint scheme on sale.
struct ColorItem : ShopItem {
    ColorItem() : ShopItem(ItemType::Color) {}

    ColorSet colorSet;
};

} // namespace game
