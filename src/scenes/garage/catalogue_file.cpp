/*
 * Turns the JSON catalogue into bodies, wheels, cannons and colours, and checks the conventions on
 * the way. Each item is read in full and added only after it has passed. The growing catalogue is
 * also an input: ids and league counts of a new entry are compared with the items added so far,
 * from all lists.
 */
#include "scenes/garage/catalogue_file.h"

#include "contracts/list_helpers.h"
#include "scenes/garage/item_icons.h"
#include "scenes/vehicles/part_templates.h"
#include "vehicles/parts/reload_time.h"
#include "vehicles/parts/shop_item.h"

#include <algorithm>

namespace game {
namespace {

using engine::Data;

/// Reads what all items have. Saves record levels and ad counts by id alone, so no two items may share one.
void ReadIdentity(ShopItem& item, const Data& entry, const Catalogue& catalogue) {
    item.id = entry["id"].Text();
    item.LeagueToUnlock = entry["league"].Enum<LeagueType>();

    const std::vector<ShopItem*> earlier = catalogue.All();
    entry.Require(std::ranges::count(earlier, item.id, &ShopItem::id) == 0,
                  "the id \"" + item.id + "\" is taken");
    // Counts items of every kind, colours included. The entry passes while fewer than the maximum
    // came before it, so the maximum itself is still allowed; Wood has no limit.
    entry.Require(
        item.LeagueToUnlock == LeagueType::Wood ||
            std::ranges::count(earlier, item.LeagueToUnlock, &ShopItem::LeagueToUnlock) <
                Catalogue::maxUnlocksPerLeague,
        fmt::format("\"{}\" is one more than the {} items of a league that the new-parts pop-up holds",
                    item.id, Catalogue::maxUnlocksPerLeague));
}

StatTable ReadStats(const Data& entry) {
    StatTable stats;
    const Data values = entry["stats"];
    for (const std::string& name : values.Keys())
        stats[values[name].EnumNamed<StatType>(name)] = values[name].Positive().Float();
    // A reload time is converted and stored as ReloadSpeed. It is written last, so it replaces a
    // ReloadSpeed given among the stats.
    if (entry.Has("reloadTime"))
        stats[StatType::ReloadSpeed] = ReloadSpeedOf(entry["reloadTime"].Positive().Float());
    return stats;
}

void ReadValues(CarItem& item, const Data& entry, const Data& list) {
    item.price = entry["price"].AtLeast(0).Int();
    item.carPart.stats = item.startStats = ReadStats(entry);
    // The loop below looks into item.stats, which nothing else in this function fills, so this
    // call has to come first.
    item.SetStatInfo();

    item.itemUpgradeData.maxlevel = list["maxLevel"].AtLeast(1).Int();
    for (StatType stat : list["growingStats"].List(&Data::Enum<StatType>)) {
        entry.Require(item.stats.contains(stat),
                      fmt::format("\"{}\" lacks the growing stat {}", item.id, NameOf(stat)));
        item.itemUpgradeData.statsForUpgrade.insert(stat);
    }
}

/// Every list is held to the same order of leagues, which also keeps the three side by side.
template <typename Item>
void ReadParts(Catalogue& catalogue, const Data& list, CarPartTemplate (*makeTemplate)(const std::string&)) {
    int index = 0;
    for (const Data& entry : list["items"].Items()) {
        const auto item = std::make_shared<Item>();
        ReadIdentity(*item, entry, catalogue);
        // Whole-number division gives the league: with 2 parts to a league, entries 0 and 1 would
        // belong to league 0, and 2 and 3 to league 1. The index moves on here, so after the loop
        // it equals the number of entries.
        entry.Require(static_cast<int>(item->LeagueToUnlock) == index++ / Catalogue::partsPerLeague,
                      fmt::format("\"{}\" breaks the order of {} parts to a league", item->id,
                                  Catalogue::partsPerLeague));
        // Must come before ReadValues, which writes the stats into carPart; assigned later, the
        // template would overwrite them.
        item->carPart = makeTemplate(item->id);
        item->icon = PartIcon(item->itemType, item->id);
        ReadValues(*item, entry, list);
        catalogue.Add(item);
    }
    // The loop checks only the order, so a list that stops too early is caught here.
    const int expected = EnumHelper::GetEnumCount<LeagueType>() * Catalogue::partsPerLeague;
    list["items"].Require(index == expected, fmt::format("must hold {} parts", expected));
}

void ReadColors(Catalogue& catalogue, const Data& list) {
    int index = 0;
    for (const Data& entry : list.Items()) {
        const auto item = std::make_shared<ColorItem>();
        ReadIdentity(*item, entry, catalogue);
        const bool isDouble = entry.Has("second");
        // An entry counts as double if it has a "second" colour. The first singleColorCount
        // entries must lack it, and all later ones must have it.
        entry.Require(isDouble == (index >= Catalogue::singleColorCount),
                      fmt::format("\"{}\" breaks the order: {} single colours, and then double ones",
                                  item->id, Catalogue::singleColorCount));
        // Only entry 0, the default, has to be in Wood. The index also counts the entry here, so
        // the check above must stay in front of it.
        entry.Require(index++ > 0 || item->LeagueToUnlock == LeagueType::Wood,
                      "the default colour must be offered from the start");

        const Color main = entry["main"].Colour();
        const Color extra = entry[isDouble ? "second" : "trim"].Colour();
        // The extra colour is "second" for a double and "trim" for a single one; the gradient
        // colour lies halfway between main and extra.
        item->colorSet = {.mainColor = main, .extraColor = extra, .gradientColor = Lerp(main, extra, 0.5f)};
        item->partName = entry["name"].Text();
        item->buyForReward = true;
        item->TotalRVCounts = entry["adViews"].Int();
        item->icon = SwatchIcon(isDouble);
        catalogue.Add(item);
    }
    // Double colours may be missing altogether; the single ones may not.
    list.Require(index >= Catalogue::singleColorCount, "lacks some of the single colours");
}

} // namespace

Data CatalogueFile() {
    return Data::Load("data/catalogue.json");
}

// Clashes are found against earlier items, so this order decides which of two entries with the
// same id is reported.
Catalogue ReadCatalogue(const Data& data) {
    Catalogue catalogue;
    ReadParts<BodyItem>(catalogue, data["Body"], MakeBodyTemplate);
    ReadParts<WheelItem>(catalogue, data["Wheel"], MakeWheelTemplate);
    ReadParts<CanonItem>(catalogue, data["Canon"], MakeCanonTemplate);
    ReadColors(catalogue, data["Color"]);
    return catalogue;
}

} // namespace game
