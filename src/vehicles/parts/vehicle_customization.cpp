/*
 * Puts a vehicle together from shop items and merges the stats of its parts into one table.
 * `SetCarPart` sorts paint from parts; a part replaces the built one, its item is remembered in
 * `itemsCol`, and the merge then tells the listener. Bots take the same path with random items,
 * and then draw levels. Body, wheels and cannon may be absent until they are first set, which the
 * merge and the painting allow for.
 */
#include "vehicles/parts/vehicle_customization.h"

namespace game {
namespace {

// Merged last, so these two values win over whatever a part brings.
const StatTable defStats{{StatType::CritDMG, 0.2f}, {StatType::CritChance, 0.1f}};

void Overwrite(StatTable& stats, const StatTable& source) {
    for (const auto& [type, value] : source)
        stats[type] = value;
}

template <typename Part>
Part* Build(const CarPartTemplate& part, Node& parent) {
    // The cast throws if the template built another kind of part.
    return &dynamic_cast<Part&>(part.Instantiate(parent));
}

void Remove(CarPart* part) {
    if (part)
        part->GetNode().Destroy();
}

} // namespace

VehicleCustomization::VehicleCustomization(std::vector<Node*> wheelsHolder, Node& canonHolder)
    : itemsCol{{ItemType::Body, nullptr}, {ItemType::Wheel, nullptr}, {ItemType::Canon, nullptr}},
      wheelsHolder(std::move(wheelsHolder)), canonHolder(canonHolder) {
    // Gives each stat an entry, so `GetStat` finds one even before a part is equipped.
    for (StatType type : engine::EnumValues<StatType>())
        stats[type] = 0;
}

void VehicleCustomization::Init(RandomPartQuery randomPart, PartUpgrade upgradePart, Action onStatsMerged) {
    getRandomPart = std::move(randomPart);
    UpgradePart = std::move(upgradePart);
    recreateStats = std::move(onStatsMerged);
}

void VehicleCustomization::SetCarPart(ShopItem& item) {
    if (item.itemType == ItemType::Color)
        ChangeColor(dynamic_cast<ColorItem&>(item).colorSet);
    else
        OnCarPartChange(dynamic_cast<CarItem&>(item));
}

void VehicleCustomization::OnCarPartChange(CarItem& item) {
    switch (item.carPartType) {
    case CarPartType::Body: ChangeBody(item.carPart); break;
    case CarPartType::Wheel: ChangeWheels(item.carPart); break;
    case CarPartType::Canon: ChangeCanon(item.carPart); break;
    }
    itemsCol[item.itemType] = &item;
    CalculateStats();
}

void VehicleCustomization::SetupRandomPartsToBot() {
    // Each kind has to be equipped before the levels are drawn, because that step dereferences the
    // body, the first wheel and the cannon, and their items.
    for (ItemType type : engine::EnumValues<ItemType>())
        SetCarPart(getRandomPart(type));
    SetRandomPartLevel();
    // The merges inside `SetCarPart` ran before the levels were drawn, so the new stats need
    // another.
    CalculateStats();
}

void VehicleCustomization::SetRandomPartLevel() {
    const auto drawLevel = [this](CarPart& part, ItemType type) {
        CarItem& item = *itemsCol.at(type);
        UpgradePart(part, item, Random().Int(0, item.itemUpgradeData.maxlevel));
    };
    drawLevel(*body, ItemType::Body);
    drawLevel(*wheels.at(0), ItemType::Wheel);
    drawLevel(*canon, ItemType::Canon);
}

void VehicleCustomization::CalculateStats() {
    // Values replace each other and do not add up: a `Speed` of 5 on the body and 8 on the wheels
    // gives 8.
    if (body)
        Overwrite(stats, body->stats);
    // The wheels come from one template, and the first speaks for the set, so its stats count
    // once.
    if (!wheels.empty())
        Overwrite(stats, wheels.front()->stats);
    if (canon)
        Overwrite(stats, canon->stats);
    Overwrite(stats, defStats);

    Log::Info("UPDATE STATS _N");
    // Empty until `Init` supplies a listener; parts can be set before that.
    if (recreateStats)
        recreateStats();
}

void VehicleCustomization::UpdateStatsDebug() {
    const auto reread = [this](CarPart* part, ItemType type) {
        // Replaces the part's whole table, so a stat that the item lacks is gone from the part. An
        // empty slot is skipped.
        if (const CarItem* item = itemsCol.at(type); part && item)
            part->stats = item->stats;
    };
    reread(body, ItemType::Body);
    for (Wheel* wheel : wheels)
        reread(wheel, ItemType::Wheel);
    reread(canon, ItemType::Canon);
    CalculateStats();
}

void VehicleCustomization::ChangeColor(const ColorSet& colors) {
    // Stored even when there is no body, for `ChangeBody` to apply later.
    colorSet = colors;
    if (body)
        body->SetColor(colors);
}

void VehicleCustomization::ChangeBody(const CarPartTemplate& part) {
    Remove(body);
    body = Build<Body>(part, GetNode());
    // A new body does not know the current paint, and its wheel anchors may be elsewhere, so both
    // are applied again after each change.
    body->SetColor(colorSet);
    UpdateWheelsPosition();
}

void VehicleCustomization::UpdateWheelsPosition() {
    for (std::size_t i = 0; i < wheelsHolder.size(); ++i) {
        // Needs a body with at least as many anchors as there are holders; `at` throws if it has
        // fewer.
        const Node& anchor = *body->wheelHolders.at(i);
        // The holders move, and the wheels built under them follow, so a new body needs no new
        // wheels.
        wheelsHolder[i]->SetPosition(anchor.Position());
        wheelsHolder[i]->SetLocalScale(anchor.LocalScale());
    }
}

void VehicleCustomization::ChangeWheels(const CarPartTemplate& part) {
    // Empties the list before the old wheels are destroyed, so it holds no pointer to them and the
    // new ones start from the first place.
    for (Wheel* wheel : std::exchange(wheels, {}))
        Remove(wheel);
    for (Node* holder : wheelsHolder)
        wheels.push_back(Build<Wheel>(part, *holder));
}

void VehicleCustomization::ChangeCanon(const CarPartTemplate& part) {
    Remove(canon);
    canon = Build<Canon>(part, canonHolder);
}

void VehicleCustomization::RotateWheels(float direction, bool isOnGround) {
    for (Wheel* wheel : wheels)
        wheel->UpdateVisualMove(direction, isOnGround);
}

} // namespace game
