#pragma once

#include "vehicles/parts/shop_item.h"

namespace game {

using RandomPartQuery = std::function<ShopItem&(ItemType)>;
/// Gives one built part the stats that its item has at a level.
using PartUpgrade = std::function<void(CarPart&, CarItem&, int level)>;

/// Assembles a vehicle from a body, wheels, a cannon and paint, and merges their stats.
class VehicleCustomization : public engine::Component {
public:
    /// The body is built under the component's own node.
    VehicleCustomization(std::vector<Node*> wheelsHolder, Node& canonHolder);

    void Init(RandomPartQuery randomPart, PartUpgrade upgradePart, Action onStatsMerged);

    void SetCarPart(ShopItem& item);
    /// Draws three parts, their levels and a colour.
    void SetupRandomPartsToBot();

    /// Body, wheel, cannon and defaults overwrite each other in this order; what none has stays as it was.
    void CalculateStats();
    /// Reads the stats of the equipped items anew, after an upgrade.
    void UpdateStatsDebug();
    float GetStat(StatType type) const { return stats.at(type); }

    void ChangeColor(const ColorSet& colors);
    void ChangeBody(const CarPartTemplate& part);
    void ChangeWheels(const CarPartTemplate& part);
    void ChangeCanon(const CarPartTemplate& part);
    void RotateWheels(float direction, bool isOnGround);

    ColorSet colorSet;
    StatTable stats;
    /// The item of each equipped part; null before the first.
    std::map<ItemType, CarItem*> itemsCol;
    Body* body = nullptr;
    std::vector<Wheel*> wheels;
    Canon* canon = nullptr;

private:
    void OnCarPartChange(CarItem& item);
    void SetRandomPartLevel();
    void UpdateWheelsPosition();

    std::vector<Node*> wheelsHolder;
    Node& canonHolder;
    RandomPartQuery getRandomPart;
    PartUpgrade UpgradePart;
    Action recreateStats;
};

} // namespace game
