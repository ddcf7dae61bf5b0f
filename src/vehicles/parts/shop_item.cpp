/*
 * Keeps the stats, level and name of an item in step with the template it builds parts from, and
 * holds the preview of its next upgrade.
 */
#include "vehicles/parts/shop_item.h"

namespace game {

void ItemUpgradeData::Init() {
    nextUpgradeValues.clear();
    for (StatType stat : statsForUpgrade)
        nextUpgradeValues[stat] = 0;
}

void CarItem::UpgradeStat(StatType type, float val, float nextVal) {
    UpdateStats(type, val);
    itemUpgradeData.nextUpgradeValues[type] = nextVal;
}

void CarItem::SetUpgradeInfo(int level, int newUpgradedPrice) {
    itemUpgradeData.level = level;
    itemUpgradeData.upgradePrice = newUpgradedPrice;
    carPart.SetLevel(level);
}

const StatTable* CarItem::GetNextUpgradeStats() const {
    return CanUpgrade() ? &itemUpgradeData.nextUpgradeValues : nullptr;
}

void CarItem::UpdateStats(StatType st, float val) {
    stats[st] = val;
    // Written to the template too, so parts built later start with the new value; those already
    // built keep theirs.
    carPart.UpgradeStat(st, val);
}

void CarItem::SetStatInfo() {
    stats = carPart.stats;
    SetName();
}

} // namespace game
