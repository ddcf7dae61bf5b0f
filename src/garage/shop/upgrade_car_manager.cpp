/*
 * Turns a part's level into stats and an upgrade price, and raises levels for gold or for a
 * watched ad. Init sets a baseline, OnDataLoaded applies the saved levels, and both go through
 * UpgradeItem without saving. A player's upgrade starts in TryToUpgrade and ends in
 * LevelUpUpgrade, directly when paid with gold or by way of itemToUpgrade and the ad-closed event.
 * That last step saves the level and raises onItemUpgraded.
 */
#include "garage/shop/upgrade_car_manager.h"

#include "contracts/currency.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/parts/shop_item.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

UpgradeCallbacks& UpgradeCarManager::Init(const Collaborators& collaborators) {
    with.emplace(collaborators);
    with->mediationCallbacks.SubscribeOnAdClosed(
        *this, [this](bool watched, RewardedAdType type) { GetUpgradeReward(watched, type); });

    allItems = with->items.CarItems();
    for (CarItem* item : allItems) {
        item->Init();
        // Not saved, since that would put level 1 into the record before OnDataLoaded has read the
        // stored levels.
        UpgradeItem(*item, 1, false);
    }
    upgradeCallbacks = {
        .canUpgrade = [this](const CarItem& item) { return CanUpgrade(item); },
        .getMaxStat = [this](const CarItem& item, StatType stat) { return GetMaxStat(item, stat); },
    };
    return upgradeCallbacks;
}

void UpgradeCarManager::OnDataLoaded() {
    const auto& levels = with->saveCallbacks.skinSaveCallbacks.skinData.itemsUpgrades;
    for (CarItem* item : allItems)
        UpgradeItem(*item, levels.count(item->id) ? levels.at(item->id) : 1, false);
}

void UpgradeCarManager::UpgradeItem(CarItem& shopItem, int level, bool resave) {
    // Each stat gets its value at this level and at the next one. GetStatByLevel has no upper
    // limit, so at the highest level the second value lies one step beyond what can be reached.
    for (StatType stat : shopItem.itemUpgradeData.statsForUpgrade)
        shopItem.UpgradeStat(stat, GetStatByLevel(shopItem, stat, level),
                             GetStatByLevel(shopItem, stat, level + 1));
    shopItem.SetUpgradeInfo(level, CalculateUpgradePrice(shopItem.LeagueToUnlock, level));
    if (!resave)
        return;
    SkinSaveCallbacks& save = with->saveCallbacks.skinSaveCallbacks;
    // The level is recorded and saved before the event, so listeners find the record up to date.
    save.skinData.UpgradePartLevel(shopItem.id, level);
    save.SaveSkinData();
    onItemUpgraded.Raise(shopItem);
}

UpgradeState UpgradeCarManager::CanUpgrade(const CarItem& item) const {
    // The order decides the offer: gold comes before an ad, and the ad is proposed just when gold
    // is short and this item has not had its ad upgrade yet.
    if (!item.CanUpgrade())
        return UpgradeState::MaxLevel;
    if (EnoughtCoins(item))
        return UpgradeState::CanUpgradeCoins;
    const auto& hadTheirAd = with->saveCallbacks.skinSaveCallbacks.skinData.rewardedUpgradeItemsDelay;
    return std::ranges::count(hadTheirAd, item.id) > 0 ? UpgradeState::NotEnoughtMoney
                                                       : UpgradeState::CanUpgradeReward;
}

bool UpgradeCarManager::EnoughtCoins(const CarItem& item) const {
    return with->saveCallbacks.gamePlaySaveCallbacks.Coins() >= item.itemUpgradeData.upgradePrice;
}

void UpgradeCarManager::TryToUpgrade(CarItem& item, bool free) {
    Log::Info("TryUpdate");
    if (!item.CanUpgrade())
        return;
    Log::Info("NoMaxLevel");
    if (free) {
        // Kept until GetUpgradeReward, because the ad-closed event does not say which item it was
        // for.
        itemToUpgrade = &item;
        with->mediationCallbacks.ShowReward(PLACEMENT_TYPE::UPGRADE_CAR_PART_AD,
                                            RewardedAdType::UPGRADE_CAR_PART_AD);
    } else if (EnoughtCoins(item)) {
        Log::Info("haveCoins");
        // Copied before levelling up, because UpgradeItem replaces upgradePrice with the price of
        // the following step.
        const int price = item.itemUpgradeData.upgradePrice;
        LevelUpUpgrade(item);
        with->currencyManager.AddCurrency(CurrencyType::Gold, -price);
    }
}

void UpgradeCarManager::UpgradeCarPart(CarPart& carPart, const CarItem& shopItemBase, int newLevel) const {
    carPart.SetLevel(newLevel);
    for (StatType stat : shopItemBase.itemUpgradeData.statsForUpgrade)
        carPart.UpgradeStat(stat, GetStatByLevel(shopItemBase, stat, newLevel));
}

float UpgradeCarManager::GetMaxStat(const CarItem& carPart, StatType stat) const {
    return GetStatByLevel(carPart, stat, carPart.itemUpgradeData.maxlevel);
}

void UpgradeCarManager::GetUpgradeReward(bool val, RewardedAdType type) {
    // ShopManager's ads arrive through the same event, hence the type check. The waiting item is
    // cleared in each case, so an upgrade cannot be granted twice.
    CarItem* item = std::exchange(itemToUpgrade, nullptr);
    if (!item || !val || type != RewardedAdType::UPGRADE_CAR_PART_AD)
        return;
    // Recorded first so that the save made by the level-up includes it. From then on CanUpgrade no
    // longer proposes an ad for this item.
    with->saveCallbacks.skinSaveCallbacks.skinData.AddToRewardedUpgradeList(item->id);
    LevelUpUpgrade(*item);
}

void UpgradeCarManager::LevelUpUpgrade(CarItem& item) {
    Log::Info("StartUpgrade");
    // The clamp holds the level at the maximum if it has been reached since the ad was requested.
    UpgradeItem(item, std::clamp(item.itemUpgradeData.level + 1, 1, item.itemUpgradeData.maxlevel), true);
}

int UpgradeCarManager::CalculateUpgradePrice(LeagueType league, int lvl) const {
    const PriceCurve& curve = settings.upgradePriceByLeague.at(league);
    // The fraction is cut off: a base of 100 and a growth of 1.5 give 225 at level 2 and 337 at
    // level 3. A league without a curve throws.
    return static_cast<int>(curve.base * std::pow(curve.growth, static_cast<float>(lvl)));
}

float UpgradeCarManager::GetStatByLevel(const CarItem& item, StatType stat, int lvl) const {
    if (!item.startStats.contains(stat))
        throw std::invalid_argument(fmt::format("Detail dont Have this Stat: {} {}", item.id, NameOf(stat)));
    // Growth is linear and level 1 is the starting value: a start of 10 with a step of 2 gives 16
    // at level 4. The table needs an entry for the part's type and league, or the lookup throws.
    const float step =
        settings.partUpgradesValues.at(item.carPartType).at(static_cast<int>(item.LeagueToUnlock));
    return item.startStats.at(stat) + step * static_cast<float>(lvl - 1);
}

} // namespace game
