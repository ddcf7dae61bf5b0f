#pragma once

#include "contracts/progress.h"
#include "contracts/weapons.h"

namespace game {

struct NewShopItemData {
    Picture icon;
    int price = 0;
    /// Paid with an ad instead of gold.
    bool IsRewardItem = false;
    /// A key of the text table.
    std::string ItemName;
    /// What the save knows it by.
    std::string ID;
};

struct MissileItemData : NewShopItemData {
    MissleSkinType skinType = MissleSkinType::_default;
};

class NewShopItem : public INewShopItem {
public:
    NewShopItem(NewShopItemData data, bool isUnlocked) : data(std::move(data)) { IsUnlkocked = isUnlocked; }

    Picture Icon() const override { return data.icon; }
    int Price() const override { return data.price; }
    bool IsReward() const override { return data.IsRewardItem; }
    const std::string& Name() const override { return data.ItemName; }
    const std::string& ID() const override { return data.ID; }

private:
    NewShopItemData data;
};

/// A look for the player's rockets.
class MissileItem : public NewShopItem {
public:
    MissileItem(const MissileItemData& data, bool isUnlocked)
        : NewShopItem(data, isUnlocked), skinType(data.skinType) {}

    const MissleSkinType skinType;
};

} // namespace game
