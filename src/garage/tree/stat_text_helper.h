#pragma once

#include "contracts/stats.h"

namespace game {

struct StatTextVisualInfo {
    StatType stat;
    /// A key of the text table.
    std::string text;
    Picture icon;
};

class IStatTextHelper {
public:
    virtual ~IStatTextHelper() = default;
    virtual const StatTextVisualInfo& GetVisualInfo(StatType stat) const = 0;
};

/// Finds the name and icon of a stat, which must be among those it was given.
class StatTextHelper : public IStatTextHelper {
public:
    explicit StatTextHelper(const std::vector<StatTextVisualInfo>& list) {
        for (const StatTextVisualInfo& info : list)
            infos.emplace(info.stat, info);
    }

    const StatTextVisualInfo& GetVisualInfo(StatType stat) const override { return infos.at(stat); }

private:
    std::map<StatType, StatTextVisualInfo> infos;
};

} // namespace game
