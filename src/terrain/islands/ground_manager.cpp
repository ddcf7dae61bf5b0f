/*
 * Keeps the list of islands in play and answers which one is nearest, random or within a bullet's
 * radius. Islands enter it on level load, through their own report, or when a lookup comes across
 * them, and leave when they report their end. The weapons reach the lookups through two callbacks
 * set in the constructor.
 */
#include "terrain/islands/ground_manager.h"

#include "contracts/global_stats.h"
#include "contracts/weapons.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace game {

GroundManager::GroundManager(const GlobalStats& globalStats, IFireManager& fireManager)
    : globalStats(globalStats) {
    // The callbacks hold a `Ref`, so once the manager is gone they answer with null or an empty
    // list.
    const Ref<GroundManager> self = this;
    fireManager.getGround = [self](Node& node) { return self ? self->GetGround(node) : nullptr; };
    fireManager.getGroundInRadius = [self](Vec2 pose) {
        return self ? self->GetGroundInRadius(pose) : std::vector<Ref<Ground>>{};
    };
}

void GroundManager::OnLevelLoad(LevelInfo& levelInfo) {
    for (std::size_t i = 0; i < levelInfo.grounds.size(); ++i) {
        Log::Info("grounds add {}", i);
        if (Ground* ground = levelInfo.grounds[i].Get())
            OnGroundChange(*ground, true);
    }
}

Ground* GroundManager::GetRespawnGround() {
    // Null also when the drawn entry refers to an island that no longer exists.
    return groundCol.empty() ? nullptr : groundCol[Random().Int(0, static_cast<int>(groundCol.size()))].Get();
}

Ground* GroundManager::GetNearestGround(Vec2 pose, const Ground* exclude) {
    Ground* nearest = nullptr;
    for (const Ref<Ground>& ground : groundCol)
        if (ground && ground != exclude &&
            (!nearest || Distance(ground->Center(), pose) < Distance(nearest->Center(), pose)))
            nearest = ground.Get();
    return nearest;
}

std::vector<Ref<Ground>> GroundManager::GetGroundInRadius(Vec2 pose) {
    std::vector<Ref<Ground>> grounds;
    // A collider whose node has no living `Ground` still adds an entry, an empty one, so callers
    // must test each.
    for (engine::Collider* collider :
         engine::Physics::Instance().OverlapCircle(pose, globalStats.bulletRadius, globalStats.groundMask))
        grounds.emplace_back(GetGround(collider->GetNode()));
    return grounds;
}

void GroundManager::OnGroundChange(Ground& ground, bool isPresent) {
    const Ref<Ground> entry = &ground;
    if (!isPresent)
        std::erase(groundCol, entry);
    else if (entry && std::ranges::count(groundCol, entry) == 0)
        groundCol.push_back(entry);
}

Ground* GroundManager::GetGround(Node& node) {
    // The node of an island that a dig has just destroyed still carries its components.
    const Ref<Ground> ground = node.Get<Ground>();
    // Looking an island up also registers it, so one that is hit in its first frame is listed
    // before its own report at the end of that frame.
    if (ground)
        OnGroundChange(*ground, true);
    return ground.Get();
}

} // namespace game
