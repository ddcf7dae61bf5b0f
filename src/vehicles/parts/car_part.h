#pragma once

#include "contracts/stats.h"
#include "vehicles/player_info.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace game {

enum class CarPartType { Body, Wheel, Canon };

/// What a part takes over from its template when it is built.
struct CarPartValues {
    void UpgradeStat(StatType type, float val) { stats[type] = val; }
    void SetLevel(int newLevel) { level = newLevel; }

    CarPartType carPartType = CarPartType::Body;
    std::string partName;
    StatTable stats;
    int level = 1;
};

/// A body, wheel or cannon on a vehicle.
class CarPart : public engine::Component, public CarPartValues {};

/// How a part is built, and the values that it starts with.
struct CarPartTemplate : CarPartValues {
    CarPart& Instantiate(Node& parent) const;

    /// Builds a `Body`, `Wheel` or `Canon`, as `carPartType` says, on a node of its own.
    std::function<CarPart&(Node& parent)> build;
};

/// The hull, which takes the paint and says where the wheels go.
class Body : public CarPart {
public:
    using Sprites = std::vector<engine::SpriteRenderer*>;

    Body(Sprites firstColorSprite, Sprites secondSprite, std::vector<Node*> wheelHolders);

    void SetColor(const ColorSet& colorSet);
    /// For designing a body: derives its `ReloadSpeed` stat from `reloadTime`.
    void CalculateFromReloadSpeed();

    const std::vector<Node*> wheelHolders;
    float reloadTime = 3;

private:
    Sprites firstColorSprite;
    Sprites secondSprite;
};

/// A wheel that spins and raises dust while the vehicle drives.
class Wheel : public CarPart {
public:
    Wheel(Node& rotator, engine::ParticleSystem& wheelPs, float rotateSpeed = 10)
        : rotator(rotator), wheelPs(wheelPs), rotateSpeed(rotateSpeed) {}

    void UpdateVisualMove(float direction, bool isOnGround);

private:
    Node& rotator;
    engine::ParticleSystem& wheelPs;
    /// Degrees a second for each point of the `Speed` stat.
    float rotateSpeed;
};

/// The barrel.
class Canon : public CarPart {};

} // namespace game
