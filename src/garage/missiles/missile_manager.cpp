/*
 * Keeps which item is equipped and reports changes through events; unlocking goes on into
 * selecting, so one call raises the unlock first and the equip after it.
 */
#include "garage/missiles/missile_manager.h"

#include <algorithm>

namespace game {
namespace {

// The pointers lead into the vector itself, so it must not reallocate once they are taken.
std::vector<INewShopItem*> PointersTo(std::vector<MissileItem>& items) {
    std::vector<INewShopItem*> pointers;
    for (MissileItem& item : items)
        pointers.push_back(&item);
    return pointers;
}

MissileItem& FindOrFirst(std::vector<MissileItem>& items, const std::string& id) {
    const auto found = std::ranges::find(items, id, &MissileItem::ID);
    return found == items.end() ? items.front() : *found;
}

} // namespace

void NewItemManager::SelectItem(INewShopItem& item) {
    // Set before the event, so that a handler that asks for the equipped item gets the new one.
    equipped = &item;
    OnItemEquipped.Raise(item);
}

void NewItemManager::UnlockItem(INewShopItem& item) {
    item.IsUnlkocked = true;
    OnItemUnlocked.Raise(item);
    SelectItem(item);
}

MissileManager::MissileManager(std::vector<MissileItem>& items, const std::string& equippedId)
    : NewItemManager(PointersTo(items), FindOrFirst(items, equippedId)) {}

MissleSkinType MissileManager::equippedMissileType() const {
    // The cast holds because the catalogue is built from missile items, and as long as callers
    // select nothing from elsewhere.
    return static_cast<const MissileItem&>(equippedItem()).skinType;
}

} // namespace game
