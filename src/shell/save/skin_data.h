#pragma once

#include "contracts/progress.h"

#include <nlohmann/ordered_map.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {

/// The id of the part that a new player owns and has equipped, for every item type.
using DefaultParts = std::map<ItemType, std::string>;

/// The garage record: which parts the player owns, has equipped and may buy, and how far each is upgraded.
/// Every table by item type has an entry for every type. No operation stores the record; the caller does,
/// through `SkinSaveCallbacks::SaveSkinData`.
struct SkinData {
    /// Keeps its ids in the order in which they were added, as the stored text does.
    using CountById = nlohmann::ordered_map<std::string, int>;

    SkinData() = default;
    explicit SkinData(const DefaultParts& defaulSkins) { Repair(defaulSkins); }

    void AddSkin(ItemType type, const std::string& id);
    void RemoveSkin(ItemType type, const std::string& id);
    void AddAvailibleSkin(ItemType type, const std::string& id);
    void RemoveAvailibleSkin(ItemType type, const std::string& id);
    void SetSelectedPart(ItemType type, const std::string& id) { selecteditems[type] = id; }
    /// Equips, and answers, the first owned part of that type.
    std::string SetSelectedDefault(ItemType type);
    void UpgradePartLevel(const std::string& id, int lvl) { itemsUpgrades[id] = lvl; }
    void AddRVCounter(const std::string& id, int c) { itemsRVCount[id] = c; }
    void AddToRewardedUpgradeList(const std::string& id) { rewardedUpgradeItemsDelay.push_back(id); }
    /// Whether it held anything.
    bool ClearRewardedUpgradeList();
    void AddRewardedUnlock(ItemType type, int league);

    /// Fills in whatever an older or incomplete record lacks.
    void Repair(const DefaultParts& defaulSkins);

    /// Owned.
    std::map<ItemType, std::vector<std::string>> cosumedItems;
    /// Equipped.
    std::map<ItemType, std::string> selecteditems;
    /// On sale.
    std::map<ItemType, std::vector<std::string>> availibleItems;
    CountById itemsUpgrades;
    /// Ads watched so far towards a part that needs several.
    CountById itemsRVCount;
    /// Upgraded by an ad since the last return to the lobby.
    std::vector<std::string> rewardedUpgradeItemsDelay;
    /// The leagues whose part was unlocked by an ad.
    std::map<ItemType, std::vector<int>> rewardedUnlockItems;
};

} // namespace game
