#pragma once

#include "garage/missiles/new_shop_item.h"

namespace game {

/// The model, for whoever may also unlock its items.
class INewShopItemManager : public INewShopModel {
public:
    /// Equips it too.
    virtual void UnlockItem(INewShopItem& item) = 0;
};

/// The items of one category, and which of them is equipped.
class NewItemManager : public INewShopItemManager {
public:
    NewItemManager(std::vector<INewShopItem*> items, INewShopItem& equipped)
        : catalogue(std::move(items)), equipped(&equipped) {}

    const std::vector<INewShopItem*>& items() const override { return catalogue; }
    INewShopItem& equippedItem() const override { return *equipped; }
    void SelectItem(INewShopItem& item) override;
    void UnlockItem(INewShopItem& item) override;

private:
    std::vector<INewShopItem*> catalogue;
    INewShopItem* equipped;
};

/// Tells the player's gun which skin its rockets wear.
class MissileManager : public NewItemManager, public IMissileManager {
public:
    /// The items stay where they are. An id that names none of them equips the first.
    MissileManager(std::vector<MissileItem>& items, const std::string& equippedId);

    MissleSkinType equippedMissileType() const override;
};

} // namespace game
