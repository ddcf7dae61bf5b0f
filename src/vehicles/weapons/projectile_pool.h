#pragma once

#include "vehicles/weapons/projectile.h"

#include <deque>
#include <map>

namespace game {

class Rocket;

using RocketTemplate = std::function<Rocket&(Node& parent)>;

/// The node under which the idle projectiles of one type wait.
class ProjectilePoolMono : public engine::Component {
public:
    /// Makes `poolCount` instances, and at least one.
    ProjectilePoolMono(RocketTemplate projectileTemplate, int poolCount);

    Rocket& AddInstance();
    const std::vector<Rocket*>& Instances() const { return instances; }

private:
    RocketTemplate projectileTemplate;
    std::vector<Rocket*> instances;
};

template <typename T>
class IPool : public IResetable {
public:
    virtual T& Get() = 0;
    /// Does nothing for an item that is not out.
    virtual void Set(T& item) = 0;
};

class IProjectilePool : public IPool<IProjectile> {
public:
    virtual void CreatePool(IFireManager& fireManager) = 0;
    virtual const ProjectileInfo& GetProjectileInfo() const = 0;
    virtual int InFlightCount() const = 0;
};

/// Hands out the projectile that has been idle longest, and makes another when none is.
class ProjectilePool : public engine::Object, public IProjectilePool {
public:
    explicit ProjectilePool(ProjectilePoolMono& holder) : holder(holder) {}

    void CreatePool(IFireManager& fireManager) override;
    IProjectile& Get() override;
    void Set(IProjectile& projectile) override;
    /// Takes back all that are in flight.
    void OnReset() override;

    const ProjectileInfo& GetProjectileInfo() const override;
    int InFlightCount() const override { return static_cast<int>(activeBullets.size()); }

private:
    void Enlist(Rocket& rocket);

    ProjectilePoolMono& holder;
    IFireManager* dispatcher = nullptr;
    std::deque<IProjectile*> pool;
    std::vector<IProjectile*> activeBullets;
};

using ProjectilePools = std::map<ProjectileType, std::unique_ptr<IProjectilePool>>;

/// Holds the pools of all projectile types.
class PoolContainer : public engine::Component {
public:
    using Holders = std::map<ProjectileType, ProjectilePoolMono*>;

    explicit PoolContainer(Holders holders) : holders(std::move(holders)) {}

    /// Fills `poolsCollection`.
    void Init();

    ProjectilePools poolsCollection;

private:
    Holders holders;
};

} // namespace game
