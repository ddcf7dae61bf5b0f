/*
 * Picks things to buy in the garage and the upgrade tree, and buys them by tapping through the
 * screens. Candidates become offers, each with a price and a path of taps, and the gold is
 * compared before and after. GoShopping gathers its offers anew after each purchase, because a
 * bought part turns into an offer for its upgrade.
 */
#include "career/shopping.h"

#include "app/scene_objects.h"
#include "career/gamer.h"
#include "engine/core/data.h"
#include "garage/shop/skin_manager.h"
#include "garage/tree/upgrade_tree_container.h"
#include "vehicles/parts/shop_item.h"

#include <algorithm>

namespace career {
namespace {

using namespace game;

constexpr ItemType partTypes[] = {ItemType::Canon, ItemType::Body, ItemType::Wheel};

/// Something to buy, and the buttons that lead to it from the lobby.
struct Offer {
    int price;
    std::vector<std::string> taps;
};

std::string CategoryOf(const ShopItem& item) {
    return item.itemType == ItemType::Body    ? "category_body"
           : item.itemType == ItemType::Wheel ? "category_wheel"
                                              : "category_canon";
}

/// The part itself, or its next level once it is owned. Either leaves it equipped.
Offer OfferFor(const CarItem& part) {
    return {part.isUnlocked ? part.itemUpgradeData.upgradePrice : part.price,
            {"garage", CategoryOf(part), part.id, part.isUnlocked ? "upgrade" : "buy"}};
}

std::vector<const CarItem*> LeagueParts(const Gamer& gamer, ItemType type) {
    std::vector<const CarItem*> parts;
    for (const CarItem* part : gamer.Scene().skinManager.items.CarItems())
        if (part->itemType == type && static_cast<int>(part->LeagueToUnlock) == gamer.Rank().league)
            parts.push_back(part);
    return parts;
}

/// A league's parts trade one stat for another; this is the one in between.
const CarItem& AllRounder(const Gamer& gamer, ItemType type) {
    const StatType mainStat = type == ItemType::Body    ? StatType::Health
                              : type == ItemType::Wheel ? StatType::Speed
                                                        : StatType::Damage;
    std::vector<const CarItem*> parts = LeagueParts(gamer, type);
    // Main stats of 10, 30 and 20 sort to 10, 20, 30, and index 3 / 2 = 1 picks the 20. Of four
    // parts it takes the third. A league without a part of this type makes `at` throw.
    std::ranges::sort(parts, {}, [&](const CarItem* part) { return part->startStats.at(mainStat); });
    return *parts.at(parts.size() / 2);
}

std::vector<Offer> Needs(const Gamer& gamer) {
    std::vector<Offer> newParts, upgrades;
    for (const ItemType type : partTypes)
        if (const CarItem& part = AllRounder(gamer, type); part.CanUpgrade())
            (part.isUnlocked ? upgrades : newParts).push_back(OfferFor(part));
    // Upgrades wait until no new part is on offer.
    return newParts.empty() ? upgrades : newParts;
}

std::vector<Offer> TreeOffers(const Gamer& gamer) {
    const std::vector<NodeState> states =
        gamer.Scene().upgradeTreeContainer.upgradeTreeManager->GetUnlockedNodes();
    std::vector<Offer> offers;
    for (const engine::Data& node : engine::Data::Load("data/upgrade_tree.json")["nodes"].Items())
        if (const int index = node["node"].Int();
            states.at(index) == NodeState::Availible && !node["paidByAd"].Bool())
            offers.push_back({node["price"].Int(), {"upgrades", fmt::format("node_{}", index)}});
    return offers;
}

// The offer holds its own copy of the price, so the check still uses the old one after an upgrade
// has changed the part. The taps must start from the lobby.
void Buy(Gamer& gamer, const Offer& offer) {
    const int goldBefore = gamer.Gold();
    for (const std::string& label : offer.taps)
        gamer.Tap(label);
    gamer.GoToLobby();
    if (gamer.Gold() != goldBefore - offer.price)
        throw std::runtime_error(
            fmt::format("a purchase for {} gold took {}", offer.price, goldBefore - gamer.Gold()));
}

} // namespace

int GoShopping(Gamer& gamer) {
    for (int purchases = 0;; ++purchases) {
        std::vector<Offer> offers = Needs(gamer);
        std::ranges::copy(TreeOffers(gamer), std::back_inserter(offers));
        // Once the cheapest offer is too dear, so are the others. Between equal prices the first
        // wins, which puts parts before the tree.
        const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
        if (cheapest == offers.end() || cheapest->price > gamer.Gold())
            return purchases;
        Buy(gamer, *cheapest);
    }
}

void BuyLeagueGear(Gamer& gamer, int level) {
    // The reference stays on one part whose fields are read again on each round: first it is
    // bought, then upgraded until it reaches the level. The price is not compared with the gold
    // beforehand, so the caller must provide enough.
    for (const ItemType type : partTypes)
        for (const CarItem& part = AllRounder(gamer, type);
             !part.isUnlocked || part.itemUpgradeData.level < level;)
            Buy(gamer, OfferFor(part));
}

} // namespace career
