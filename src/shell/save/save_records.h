#pragma once

#include "contracts/progress.h"
#include "engine/core/date_time.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// The state of every node of the upgrade tree, in node order. Empty for a new player.
struct UpgradesTreeSaveInfo {
    std::vector<NodeState> unlockedItems;
};

/// The cooldown of the football button. Only `SaveTime` carries a value into the store; the other two are
/// worked out from it at load.
struct FootBallTimerSaveInfo {
    static constexpr int cooldownSeconds = 600;

    /// The record of a player who never started a cooldown.
    FootBallTimerSaveInfo();
    explicit FootBallTimerSaveInfo(engine::DateTime startUtc);

    /// The seconds left.
    float LaunchTimer = 0;
    /// The cooldown's start in UTC, and the same as text.
    engine::DateTime SaveTimeDateTime = engine::earliestDateTime;
    std::string SaveTime;
};

/// The missile skins that are unlocked, in catalogue order, and the one that is equipped.
struct NewShopItemsSaveData {
    std::vector<std::string> shopIds;
    std::string missileEquipedId;
};

/// How many uses of each skill the player can hold.
struct SkillInventoryData {
    static constexpr const char* saveKey = "SkillInventory";

    SkillInventoryData() = default;
    /// Both store the record at once.
    explicit SkillInventoryData(std::map<SkillType, int> capacity);
    void SetCapacity(SkillType type, int val);

    std::map<SkillType, int> capacity;

private:
    void Save() const;
};

} // namespace game
