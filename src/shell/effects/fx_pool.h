#pragma once

#include "contracts/effects.h"
#include "shell/effects/auto_destractable_particle.h"

#include <deque>
#include <map>
#include <vector>

namespace game {

/// The instances of one effect, as children of this node. It only ever grows.
class FxPool : public engine::Component {
public:
    using Template = std::function<AutoDestractableParticle&(Node& parent)>;

    FxPool(Template autoDestructablePrefab, int poolCount);

    /// Replaces the free effects by `poolCount` new ones.
    void CreatePool();
    void AddToPull(int count);

    /// The effect that has been free the longest, neither moved nor played.
    AutoDestractableParticle& GetFromPool();
    /// Does nothing for an effect that is not out.
    void SetToPool(AutoDestractableParticle& effect);
    /// Takes every effect back; their particles play out where they are.
    void OnReset();

    int FreeCount() const { return static_cast<int>(pool.size()); }

private:
    Template autoDestructablePrefab;
    int poolCount;
    std::deque<AutoDestractableParticle*> pool;
    /// The effects that are out.
    std::vector<AutoDestractableParticle*> activeBulletsDic;
};

/// One pool for each kind of effect.
class FXPoolManager : public engine::Component {
public:
    explicit FXPoolManager(std::map<FXType, FxPool*> poolType) : poolType(std::move(poolType)) {}

    AutoDestractableParticle& GetFromPool(FXType type) { return poolType.at(type)->GetFromPool(); }
    void OnReset();

private:
    std::map<FXType, FxPool*> poolType;
};

} // namespace game
