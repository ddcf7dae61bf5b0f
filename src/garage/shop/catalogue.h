#pragma once

#include "contracts/progress.h"

#include <map>

namespace game {

struct CarItem;
struct ShopItem;

/// The equipped item of each type.
using EquippedItems = std::map<ItemType, ShopItem*>;

/// Owns the one instance of everything that the garage offers. The three part lists run league by league,
/// side by side; the colour list begins with the single colours. Entry 0 of a list is its default.
class Catalogue {
public:
    static constexpr int partsPerLeague = 3;
    static constexpr int singleColorCount = 8;
    /// The most items that one league may bring: the new-parts pop-up has this many slots.
    static constexpr int maxUnlocksPerLeague = 9;

    /// Appends the item to the list of its type.
    void Add(std::shared_ptr<ShopItem> item);

    const std::vector<ShopItem*>& ItemsOf(ItemType type) const { return itemsCollection.at(type); }
    /// Bodies, wheels, cannons and then colours.
    std::vector<ShopItem*> All() const;
    /// The same without the colours.
    std::vector<CarItem*> CarItems() const;
    ShopItem& DefaultOf(ItemType type) const { return *ItemsOf(type).front(); }
    /// The ids of the defaults, which a new player owns.
    std::map<ItemType, std::string> DefaultIds() const;

    /// Null for an unknown id.
    ShopItem* Find(ItemType type, const std::string& id) const;
    /// Throws for an unknown id.
    ShopItem& Get(ItemType type, const std::string& id) const;
    /// Its place in the list of its type, or -1.
    int GetIndexOfItem(const ShopItem& item) const;

private:
    std::vector<std::shared_ptr<ShopItem>> owned;
    std::map<ItemType, std::vector<ShopItem*>> itemsCollection;
};

} // namespace game
