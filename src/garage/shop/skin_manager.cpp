/*
 * Owns the catalogue and the table of equipped items, and connects the shop's rules to the
 * player's vehicle. Init hands ShopManager references to both, along with callbacks into this
 * object, so it must stay in place while the shop is in use. A selection comes back through
 * SetPlayerPart, which updates the table and then the vehicle. Bots draw their parts and colours
 * from the same catalogue, with a limit per level on two-colour ones that OnLevelLoad resets.
 */
#include "garage/shop/skin_manager.h"

#include "garage/shop/shop_manager.h"
#include "garage/shop/upgrade_car_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/vehicle.h"

#include <algorithm>

namespace game {
namespace {

constexpr int tutorialItemIndex = 1;
constexpr int mostDoubleColorBots = 3;

} // namespace

SkinCallbacks& SkinManager::Init(LeagueCallbacks& leagues, MediationCallbacks& mediationCallbacks,
                                 SaveDataCallbacks& savedataCallbacks, ICurrencyManager& currencyManager) {
    leagueCallbacks = &leagues;
    saveCallbacks = &savedataCallbacks;
    ShopCallbacks& shopCallbacks = shopManager.Init({
        .leagueCallbacks = leagues,
        .items = items,
        .playerParts = playerSkin,
        .mediationCallbacks = mediationCallbacks,
        .saveCallbacks = savedataCallbacks,
        .SetPlayerPart = [this](ShopItem& item) { SetPlayerPart(item); },
        .onItemUpgrade = [this] { OnCarUpgrade(); },
        .getMaxDetailLeague = [this] { return GetMaxdeaitLeague(); },
        .currencyManager = currencyManager,
    });
    return skinCallbacks.emplace(SkinCallbacks{
        .shopCallbacks = shopCallbacks,
        .getRandomItem = [this](ItemType type) -> ShopItem& { return GetRandomShopItem(type); },
        .getPlayerColor = [this]() -> const ColorSet& { return GetPlayerColor(); },
        .getPlayerStats = [this] { return GetPlayerStats(); },
    });
}

void SkinManager::SetPlayerPart(ShopItem& item) {
    // Creates the entry on the first selection of a type, which is how ShopManager can tell
    // whether there is an earlier item to deselect.
    playerSkin[item.itemType] = &item;
    player.customizer.SetCarPart(item);
}

void SkinManager::OnCarUpgrade() {
    player.customizer.UpdateStatsDebug();
}

const ColorSet& SkinManager::GetPlayerColor() const {
    // Needs an equipped colour, which ShopManager::OnLoadData provides. The cast holds because
    // SetPlayerPart files each item under its own type.
    return static_cast<const ColorItem&>(*playerSkin.at(ItemType::Color)).colorSet;
}

StatTable SkinManager::GetPlayerStats() const {
    return player.customizer.stats;
}

void SkinManager::OnLevelLoad() {
    // The upper bound is excluded, so this gives 1, 2 or 3. Until the first call both counters are
    // 0 and bots get single colours.
    maxPlayersWithDoubleColor = Random().Int(1, mostDoubleColorBots + 1);
    curPlayersDoubleColor = 0;
}

ShopItem& SkinManager::GetRandomShopItem(ItemType type) {
    const std::vector<ShopItem*>& list = items.ItemsOf(type);
    // A negative level gives a fixed item, the second of the list, so the list needs at least two
    // entries.
    if (saveCallbacks->gamePlaySaveCallbacks.Lvl() < 0)
        return *list.at(tutorialItemIndex);
    const int count = static_cast<int>(list.size());
    return *list.at(type == ItemType::Color ? RandomColorIndex(count) : RandomPartIndex(count));
}

int SkinManager::RandomPartIndex(int count) const {
    // The list must not be empty. With 3 parts per league and 12 parts, league 2 starts at 6 and
    // draws from 6 to 8, while league 3 starts at 9 and draws 9 or 10.
    const int first = leagueCallbacks->getPlayerRank().rank.league * Catalogue::partsPerLeague;
    // The bound is excluded, so the last part of a list is the player's alone.
    const int bound = std::clamp(first + Catalogue::partsPerLeague, 0, count - 1);
    // The outer clamp keeps the index inside the list when the league's first index lies past its
    // end.
    return std::clamp(Random().Int(first, bound), 0, count - 1);
}

int SkinManager::RandomColorIndex(int count) {
    // Single colours come first in the list, so shortening the range is enough to rule out the
    // others once the limit is reached.
    if (curPlayersDoubleColor >= maxPlayersWithDoubleColor)
        return Random().Int(0, Catalogue::singleColorCount);
    Log::Info("SuperColor");
    const int index = Random().Int(0, count);
    // Counts just the draws that landed on two colours. The limit is therefore a ceiling, and a
    // level may end up with fewer.
    if (index >= Catalogue::singleColorCount)
        ++curPlayersDoubleColor;
    return index;
}

void SkinManager::UpgradeCarPart(CarPart& cp, const CarItem& baseP, int lvl) const {
    shopManager.upgradeManager.UpgradeCarPart(cp, baseP, lvl);
}

int SkinManager::GetMaxdeaitLeague() const {
    const std::vector<ShopItem*>& bodies = items.ItemsOf(ItemType::Body);
    // Relies on the three lists running in parallel, with the same index meaning the same league.
    // If the wheel at index 6 is not available and the body there belongs to league 2, the result
    // is 1.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (ItemType type : {ItemType::Body, ItemType::Wheel, ItemType::Canon})
            if (!items.ItemsOf(type).at(i)->isAvailible)
                return static_cast<int>(bodies[i]->LeagueToUnlock) - 1;
    return static_cast<int>(bodies.back()->LeagueToUnlock);
}

void SkinManager::SetNamesToPart() {
    for (CarItem* item : items.CarItems())
        item->SetName();
}

void SkinManager::SetStatsToItems() {
    for (CarItem* item : items.CarItems())
        item->SetStatInfo();
}

} // namespace game
