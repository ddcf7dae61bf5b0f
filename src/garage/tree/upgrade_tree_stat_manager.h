#pragma once

#include "contracts/stats.h"

namespace game {

/// Sums the bonuses of the purchased nodes. Every sum starts at 0.
class UpgradeTreeStatManager : public engine::Component, public IUpgradeTreeStatManager {
public:
    float GetStat(StatType stat) const override {
        const auto found = statsPercent.find(stat);
        return found == statsPercent.end() ? 0 : found->second;
    }

    void AddStat(StatType type, float percent) override {
        onStatChanged.Raise(type, statsPercent[type] += percent);
    }

private:
    StatTable statsPercent;
};

} // namespace game
