/*
 * Keeps the garage's items in one list per type and answers lookups by type, id or address.
 * Ownership lies in a separate list of shared pointers, and the lists by type hold plain pointers
 * to the same objects. A type's list comes into being with its first item, so asking for a type
 * that has none throws.
 */
#include "garage/shop/catalogue.h"

#include "vehicles/parts/shop_item.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void Catalogue::Add(std::shared_ptr<ShopItem> item) {
    // The plain pointer is taken first, because the move below leaves the shared one empty.
    itemsCollection[item->itemType].push_back(item.get());
    owned.push_back(std::move(item));
}

std::vector<ShopItem*> Catalogue::All() const {
    std::vector<ShopItem*> all;
    // The map is sorted by type, so the order of the result follows the enum and not the order of
    // adding.
    for (const auto& [type, items] : itemsCollection)
        all.insert(all.end(), items.begin(), items.end());
    return all;
}

std::vector<CarItem*> Catalogue::CarItems() const {
    std::vector<CarItem*> parts;
    for (ShopItem* item : All())
        if (auto* part = dynamic_cast<CarItem*>(item))
            parts.push_back(part);
    return parts;
}

std::map<ItemType, std::string> Catalogue::DefaultIds() const {
    std::map<ItemType, std::string> ids;
    // Each list here has at least one item, as Add is what creates it, so there is a front to
    // take.
    for (const auto& [type, items] : itemsCollection)
        ids[type] = DefaultOf(type).id;
    return ids;
}

ShopItem* Catalogue::Find(ItemType type, const std::string& id) const {
    const std::vector<ShopItem*>& items = ItemsOf(type);
    // If two items of a type share an id, the one added first is found.
    const auto found = std::ranges::find(items, id, &ShopItem::id);
    return found == items.end() ? nullptr : *found;
}

ShopItem& Catalogue::Get(ItemType type, const std::string& id) const {
    if (ShopItem* item = Find(type, id))
        return *item;
    throw std::out_of_range(fmt::format("the catalogue has no {} \"{}\"", NameOf(type), id));
}

int Catalogue::GetIndexOfItem(const ShopItem& item) const {
    const std::vector<ShopItem*>& items = ItemsOf(item.itemType);
    // Compares addresses, so a copy with the same id counts as unknown and gives -1.
    const auto found = std::ranges::find(items, &item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace game
