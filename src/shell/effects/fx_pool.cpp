/*
 * Lends effects from the front of a queue and takes them back at its end, with those that are out
 * kept in a second list. An effect comes back through the callback that AddToPull gives it, or
 * earlier through OnReset.
 */
#include "shell/effects/fx_pool.h"

namespace game {

namespace {

constexpr int growth = 10;

} // namespace

FxPool::FxPool(Template autoDestructablePrefab, int poolCount)
    : autoDestructablePrefab(std::move(autoDestructablePrefab)), poolCount(poolCount) {
    CreatePool();
}

void FxPool::CreatePool() {
    // Effects that are out are left alone and still come back later, so the pool can then hold
    // more than poolCount.
    for (AutoDestractableParticle* effect : std::exchange(pool, {}))
        effect->GetNode().Destroy();
    AddToPull(poolCount);
}

void FxPool::AddToPull(int count) {
    for (int i = 0; i < count; ++i) {
        pool.push_back(&autoDestructablePrefab(GetNode()));
        pool.back()->Init([this](AutoDestractableParticle& effect) { SetToPool(effect); });
    }
}

AutoDestractableParticle& FxPool::GetFromPool() {
    // Growing while one effect is still free keeps front() valid: 1 free becomes 11, and 10 remain
    // after this call.
    if (pool.size() <= 1) {
        Log::Info("PULL REGEN {}", GetNode().name);
        AddToPull(growth);
    }
    activeBulletsDic.push_back(pool.front());
    pool.pop_front();
    return *activeBulletsDic.back();
}

void FxPool::SetToPool(AutoDestractableParticle& effect) {
    // An effect taken back by OnReset still counts down and reports again; without this test it
    // would be queued twice and lent to two users.
    if (std::erase(activeBulletsDic, &effect) > 0)
        pool.push_back(&effect);
}

void FxPool::OnReset() {
    // SetToPool removes the entry from this list, so the loop takes the last one until none is
    // left instead of iterating.
    while (!activeBulletsDic.empty())
        SetToPool(*activeBulletsDic.back());
}

void FXPoolManager::OnReset() {
    for (const auto& [type, pool] : poolType)
        pool->OnReset();
}

} // namespace game
