#pragma once

#include "contracts/stats.h"

#include <memory>

namespace game {

/// A vehicle has two of these: its maximum values and its current ones.
struct Stats {
    float hp = 0;
    float dmg = 0;
    float speed = 0;
    /// The gun has as many charges as its integer part.
    float bulletCapacity = 0;
    /// The impulse with which a projectile is launched.
    float fireDistance = 0;
    /// Charges a second.
    float reloadSpeed = 0;
    /// Both are fractions: 0.1 is 10 %.
    float crit_chance = 0;
    float crit_damage = 0;
};

/// Shared by the vehicle, its controller, its gun and its name plate.
using StatsPtr = std::shared_ptr<Stats>;

/// The flat bonuses that boosters add to the player's stats.
class IBoostStatManager {
public:
    virtual ~IBoostStatManager() = default;

    virtual void AddStat(StatType type, float val) = 0;
    virtual void RemoveStat(StatType type, float val) = 0;
    virtual float GetStat(StatType stat) const = 0;
};

} // namespace game
