/*
 * Edits the garage tables in memory. Lists of owned, purchasable and ad-unlocked entries take a
 * value once, and `Repair` supplies the entries that the other methods and readers count on.
 */
#include "shell/save/skin_data.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

template <typename T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

} // namespace

void SkinData::AddSkin(ItemType type, const std::string& id) {
    AddOnce(cosumedItems[type], id);
}

void SkinData::RemoveSkin(ItemType type, const std::string& id) {
    std::erase(cosumedItems[type], id);
}

void SkinData::AddAvailibleSkin(ItemType type, const std::string& id) {
    AddOnce(availibleItems[type], id);
}

void SkinData::RemoveAvailibleSkin(ItemType type, const std::string& id) {
    std::erase(availibleItems[type], id);
}

std::string SkinData::SetSelectedDefault(ItemType type) {
    // `at` throws if no part of the type is owned, so the list must not be empty here.
    return selecteditems[type] = cosumedItems[type].at(0);
}

bool SkinData::ClearRewardedUpgradeList() {
    return !std::exchange(rewardedUpgradeItemsDelay, {}).empty();
}

void SkinData::AddRewardedUnlock(ItemType type, int league) {
    AddOnce(rewardedUnlockItems[type], league);
}

void SkinData::Repair(const DefaultParts& defaulSkins) {
    for (const ItemType type : engine::EnumValues<ItemType>()) {
        // `try_emplace` leaves an existing entry alone, so repairing twice changes nothing more.
        availibleItems.try_emplace(type);
        rewardedUnlockItems.try_emplace(type);
        selecteditems.try_emplace(type, defaulSkins.at(type));
        // An equipped default must also be owned: with "a" as default and equipped but only "b"
        // owned, the list becomes "b", "a".
        if (cosumedItems[type].empty() || selecteditems[type] == defaulSkins.at(type))
            AddSkin(type, defaulSkins.at(type));
    }
}

} // namespace game
