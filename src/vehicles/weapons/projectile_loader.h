#pragma once

#include "vehicles/weapons/projectile.h"

#include <map>

namespace game {

/// Turns one shot into the projectiles of one type.
class IProjectileLauncher {
public:
    virtual ~IProjectileLauncher() = default;

    virtual ProjectileType GetProjectileType() const = 0;
    virtual void Fire(const LaunchInfo& info) = 0;
    virtual const ProjectileInfo& GetProjectileInfo() const = 0;
};

/// What a gun fires through: it passes each shot to the launcher of the loaded type.
class IProjectileLoader {
public:
    virtual ~IProjectileLoader() = default;

    virtual void Fire(const LaunchInfo& info) = 0;
    /// The same without `OnFire`.
    virtual void FireNoCallback(const LaunchInfo& info) = 0;

    ProjectileType projectileType = ProjectileType::SimpleRocket;
    Event<ProjectileType> OnFire;
};

class ProjectileLoader : public IProjectileLoader {
public:
    /// With a launcher for each of the types.
    ProjectileLoader(IFireManager& fireManager, const std::vector<ProjectileType>& types);

    void Fire(const LaunchInfo& info) override;
    void FireNoCallback(const LaunchInfo& info) override;

    /// In the order of the types.
    std::vector<IProjectileLauncher*> Launchers() const;

private:
    std::vector<std::unique_ptr<IProjectileLauncher>> launchers;
};

/// The player's stock of special ammunition. Simple rockets never run out.
class IProjectileLoaderManager : public IResetable {
public:
    /// Does nothing for a type that is out of stock.
    virtual void SelectProjectile(ProjectileType type) = 0;
    virtual void AddProjectile(ProjectileType type) = 0;
    virtual void RemoveProjectile(ProjectileType type) = 0;
    virtual void SelectDefaultProjectile() = 0;

    /// After a shot has been taken off the stock.
    Event<ProjectileType> OnProjectileInvoked;
};

class VehicleProjectileLoaderManager : public engine::Object, public IProjectileLoaderManager {
public:
    explicit VehicleProjectileLoaderManager(IProjectileLoader& vehicleLoader);

    void SelectProjectile(ProjectileType type) override;
    void AddProjectile(ProjectileType type) override { ++projectileCount[type]; }
    void RemoveProjectile(ProjectileType type) override;
    void SelectDefaultProjectile() override { vehicleLoader.projectileType = ProjectileType::SimpleRocket; }
    void OnReset() override;

private:
    IProjectileLoader& vehicleLoader;
    std::map<ProjectileType, int> projectileCount;
};

} // namespace game
