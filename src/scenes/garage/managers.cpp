/*
 * Creates the garage's managers as components on child nodes of `parent`, with settings read from
 * data files on the way. The readers turn lists and price curves into settings structs, which the
 * builders pass to the constructors. The skin manager shares its node with the upgrades, the free
 * gold and the shop that it depends on.
 */
#include "scenes/garage/managers.h"

#include "contracts/list_helpers.h"
#include "garage/leagues/league_manager.h"
#include "garage/names/names_manager.h"
#include "garage/shop/gold_reward_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "garage/shop/upgrade_car_manager.h"
#include "scenes/garage/catalogue_file.h"
#include "scenes/garage/ladder_file.h"
#include "vehicles/parts/car_part.h"

namespace game {
namespace {

using engine::Data;

// The values carry no league names: the one at index `i` belongs to the league with that enum
// value. A missing value would shift those after it to the wrong league, so the length must match
// exactly.
template <typename Read>
auto ListByLeague(const Data& list, Read read) {
    list.Require(std::ssize(list.Items()) == EnumHelper::GetEnumCount<LeagueType>(),
                 "must hold one value for each league");
    return list.List(read);
}

UpgradeCarManager::Settings ReadUpgrades(const Data& data) {
    UpgradeCarManager::Settings settings;
    for (CarPartType type : engine::EnumValues<CarPartType>())
        settings.partUpgradesValues[type] =
            ListByLeague(data[std::string(NameOf(type))]["stepByLeague"], &Data::Float);
    for (LeagueType league : engine::EnumValues<LeagueType>()) {
        // Prices are looked up by the league's name, unlike the steps above, which go by position,
        // so their order in the file does not matter.
        const Data curve = data["upgradePrices"][std::string(NameOf(league))];
        settings.upgradePriceByLeague[league] = {.base = curve["base"].Float(),
                                                 .growth = curve["growth"].Float()};
    }
    return settings;
}

GoldRewardManager::Settings ReadFreeGold(const Data& data) {
    return {.goldRewardByLeague = ListByLeague(data["amountByLeague"], &Data::Int),
            .maxOpenTime = data["claimsBeforeLock"].Int(),
            .delayInterval = std::chrono::seconds(data["lockSeconds"].Int())};
}

} // namespace

LeagueManager& BuildLeagueManager(Node& parent) {
    return parent.AddChild("league_manager").Add<LeagueManager>(LoadLadder(), LoadTeamModeLeague());
}

// The order follows the dependencies: the shop takes the upgrades and the free gold, and the skin
// manager takes the shop. The shop is added while the arguments are evaluated, so it is on the
// node before the skin manager is constructed.
SkinManager& BuildSkinManager(Node& parent, Vehicle& player) {
    const Data data = CatalogueFile();
    Node& node = parent.AddChild("skin_manager");
    auto& upgrades = node.Add<UpgradeCarManager>(ReadUpgrades(data));
    auto& freeGold = node.Add<GoldRewardManager>(ReadFreeGold(data["freeGold"]));
    return node.Add<SkinManager>(ReadCatalogue(data), node.Add<ShopManager>(upgrades, freeGold), player);
}

NamesManager& BuildNamesManager(Node& parent) {
    const Data names = Data::Load("data/names.json")["names"];
    // Checked before the node is made, so a manager is never created with an empty list.
    names.Require(!names.Items().empty(), "must not be empty");
    return parent.AddChild("names_manager").Add<NamesManager>(names.List(&Data::Text));
}

} // namespace game
