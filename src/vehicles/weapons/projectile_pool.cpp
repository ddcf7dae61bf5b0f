/*
 * Recycles rockets between an idle queue and a list of those in flight. `CreatePool` must run
 * before the first `Get`, because it supplies the dispatcher that each rocket is initialised with.
 */
#include "vehicles/weapons/projectile_pool.h"

#include "vehicles/weapons/rocket.h"

namespace game {

ProjectilePoolMono::ProjectilePoolMono(RocketTemplate projectileTemplate, int poolCount)
    : projectileTemplate(std::move(projectileTemplate)) {
    // Even a count of zero makes one instance, which `GetProjectileInfo` relies on when it reads
    // the first.
    do
        AddInstance();
    while (std::ssize(instances) < poolCount);
}

Rocket& ProjectilePoolMono::AddInstance() {
    return *instances.emplace_back(&projectileTemplate(GetNode()));
}

void ProjectilePool::CreatePool(IFireManager& fireManager) {
    dispatcher = &fireManager;
    for (Rocket* rocket : holder.Instances())
        Enlist(*rocket);
}

// Must run once per rocket, as a second call would subscribe it again and queue it twice. The
// `onSpent` subscription brings back a rocket that comes to rest without a hit.
void ProjectilePool::Enlist(Rocket& rocket) {
    rocket.Init(*dispatcher);
    rocket.onSpent.Subscribe(*this, [this, &rocket] { Set(rocket); });
    pool.push_back(&rocket);
}

IProjectile& ProjectilePool::Get() {
    if (pool.size() <= 1)
        Log::Info("PULL REGEN {}", holder.GetNode().name);
    // `Enlist` puts the new rocket in the queue, so `front` below has something to return.
    if (pool.empty())
        Enlist(holder.AddInstance());

    IProjectile& projectile = *pool.front();
    pool.pop_front();
    projectile.Transform().SetParent(engine::SceneRoot());
    activeBullets.push_back(&projectile);
    return projectile;
}

void ProjectilePool::Set(IProjectile& projectile) {
    // A projectile returned twice is stopped here. Otherwise it would be queued twice and handed
    // to two shots at once.
    if (std::erase(activeBullets, &projectile) == 0)
        return;
    projectile.OnReset();
    projectile.Transform().SetParent(holder.GetNode());
    pool.push_back(&projectile);
}

void ProjectilePool::OnReset() {
    // `Set` removes the item from this list, so the loop takes the last one until none is left
    // instead of iterating.
    while (!activeBullets.empty())
        Set(*activeBullets.back());
}

const ProjectileInfo& ProjectilePool::GetProjectileInfo() const {
    return holder.Instances().front()->GetProjectileInfo();
}

void PoolContainer::Init() {
    for (const auto& [type, holder] : holders)
        poolsCollection[type] = std::make_unique<ProjectilePool>(*holder);
}

} // namespace game
