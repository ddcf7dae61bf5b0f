#pragma once

#include "contracts/common.h"

#include <map>

namespace game {

enum class StatType { BulletCapacity, ReloadSpeed, FireDistance, Speed, Damage, Health, CritChance, CritDMG };
using StatTable = std::map<StatType, float>;

/// The summed bonuses of the upgrade tree, as fractions: 0.05 is +5 %.
class IUpgradeTreeStatManager {
public:
    virtual ~IUpgradeTreeStatManager() = default;

    virtual float GetStat(StatType stat) const = 0;
    virtual void AddStat(StatType type, float percent) = 0;

    /// With the stat's new sum.
    Event<StatType, float> onStatChanged;
};

} // namespace game
