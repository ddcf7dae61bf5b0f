#pragma once

#include "garage/shop/shop_callbacks.h"

namespace game {

class CarPart;
class ICurrencyManager;
struct SaveDataCallbacks;
class ShopManager;
class Vehicle;
struct LeagueCallbacks;
struct MediationCallbacks;

/// Holds the catalogue, dresses the player's vehicle in what is equipped, and deals parts and colours to
/// bots.
class SkinManager : public engine::Component {
public:
    SkinManager(Catalogue items, ShopManager& shopManager, Vehicle& player)
        : items(std::move(items)), shopManager(shopManager), player(player) {}

    SkinCallbacks& Init(LeagueCallbacks& leagueCallbacks, MediationCallbacks& mediationCallbacks,
                        SaveDataCallbacks& savedataCallbacks, ICurrencyManager& currencyManager);

    void SetPlayerPart(ShopItem& item);
    const ColorSet& GetPlayerColor() const;
    StatTable GetPlayerStats() const;

    /// Draws how many bots of the coming level may wear two colours.
    void OnLevelLoad();
    /// For a bot: a part of the player's league, or a colour.
    ShopItem& GetRandomShopItem(ItemType type);
    void UpgradeCarPart(CarPart& cp, const CarItem& baseP, int lvl) const;
    /// The highest league whose parts are all on offer.
    int GetMaxdeaitLeague() const;

    /// For editing: every part item takes the name, or the stats and the name, of its template.
    void SetNamesToPart();
    void SetStatsToItems();

    const Catalogue items;
    ShopManager& shopManager;

private:
    void OnCarUpgrade();
    int RandomPartIndex(int count) const;
    int RandomColorIndex(int count);

    Vehicle& player;
    LeagueCallbacks* leagueCallbacks = nullptr;
    SaveDataCallbacks* saveCallbacks = nullptr;
    std::optional<SkinCallbacks> skinCallbacks;
    EquippedItems playerSkin;
    int maxPlayersWithDoubleColor = 0;
    int curPlayersDoubleColor = 0;
};

} // namespace game
