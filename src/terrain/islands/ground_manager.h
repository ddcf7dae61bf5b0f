#pragma once

#include "terrain/islands/level_info.h"

namespace game {

class IFireManager;
struct GlobalStats;

/// The directory of the match's islands. A lookup answers null when it finds none.
class IGroundManager : public IOnLevelLoad {
public:
    /// Any island.
    virtual Ground* GetRespawnGround() = 0;
    /// By the islands' centres.
    virtual Ground* GetNearestGround(Vec2 pose, const Ground* exclude = nullptr) = 0;
    /// One entry for each ground collider within a bullet's radius; null for one that is no island.
    virtual std::vector<Ref<Ground>> GetGroundInRadius(Vec2 pose) = 0;
    /// Adds or removes an island.
    virtual void OnGroundChange(Ground& ground, bool isPresent) = 0;
    /// The island on that node, which is registered from then on.
    virtual Ground* GetGround(Node& node) = 0;
};

/// Keeps the islands in the order in which it learned of them, and answers the hit dispatcher's lookups.
class GroundManager : public engine::Object, public IGroundManager {
public:
    GroundManager(const GlobalStats& globalStats, IFireManager& fireManager);

    void OnLevelLoad(LevelInfo& levelInfo) override;
    void OnReset() override { groundCol.clear(); }

    Ground* GetRespawnGround() override;
    Ground* GetNearestGround(Vec2 pose, const Ground* exclude = nullptr) override;
    std::vector<Ref<Ground>> GetGroundInRadius(Vec2 pose) override;
    void OnGroundChange(Ground& ground, bool isPresent) override;
    Ground* GetGround(Node& node) override;

private:
    const GlobalStats& globalStats;
    std::vector<Ref<Ground>> groundCol;
};

} // namespace game
