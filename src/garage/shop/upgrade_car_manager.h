#pragma once

#include "contracts/ads.h"
#include "garage/shop/shop_callbacks.h"

namespace game {

class CarPart;
class ICurrencyManager;
struct SaveDataCallbacks;
enum class CarPartType;

/// Knows what a part's level means in stats and in gold, and raises levels for gold or for an ad.
class UpgradeCarManager : public engine::Component {
public:
    /// The step up from level n costs `base` times `growth` to the power of n.
    struct PriceCurve {
        float base = 0;
        float growth = 1;
    };

    struct Settings {
        /// What a level adds to each growing stat, by the part's type and then its league.
        std::map<CarPartType, std::vector<float>> partUpgradesValues;
        std::map<LeagueType, PriceCurve> upgradePriceByLeague;
    };

    struct Collaborators {
        SaveDataCallbacks& saveCallbacks;
        MediationCallbacks& mediationCallbacks;
        const Catalogue& items;
        ICurrencyManager& currencyManager;
    };

    explicit UpgradeCarManager(Settings settings) : settings(std::move(settings)) {}

    /// Puts every part at level 1.
    UpgradeCallbacks& Init(const Collaborators& collaborators);
    /// Applies the saved levels.
    void OnDataLoaded();

    void UpgradeItem(CarItem& shopItem, int level, bool resave);
    UpgradeState CanUpgrade(const CarItem& item) const;
    bool EnoughtCoins(const CarItem& item) const;
    /// `free` asks for an ad instead of gold.
    void TryToUpgrade(CarItem& item, bool free);
    /// Levels a bot's own instance of a part; the catalogue's item stays as it is.
    void UpgradeCarPart(CarPart& carPart, const CarItem& shopItemBase, int newLevel) const;
    float GetMaxStat(const CarItem& carPart, StatType stat) const;

    /// After a new level has been saved.
    Event<CarItem&> onItemUpgraded;

private:
    void GetUpgradeReward(bool val, RewardedAdType type);
    void LevelUpUpgrade(CarItem& item);
    int CalculateUpgradePrice(LeagueType league, int lvl) const;
    float GetStatByLevel(const CarItem& item, StatType stat, int lvl) const;

    Settings settings;
    std::optional<Collaborators> with;
    UpgradeCallbacks upgradeCallbacks;
    std::vector<CarItem*> allItems;
    CarItem* itemToUpgrade = nullptr;
};

} // namespace game
