#pragma once

#include "vehicles/weapons/projectile_loader.h"

namespace game {

/// What all launchers share: taking a projectile from its pool, placing it and firing it.
class ProjectileLauncher : public engine::Object, public IProjectileLauncher {
public:
    ProjectileLauncher(IFireManager& fireManager, ProjectileType type)
        : fireManager(fireManager), type(type) {}

    ProjectileType GetProjectileType() const override { return type; }
    const ProjectileInfo& GetProjectileInfo() const override { return fireManager.GetProjectileInfo(type); }

protected:
    /// On the shooter's layer, and not yet fired.
    IProjectile& Place(ProjectileType kind, const FireInfo& shot, Vec2 position, float rotation);
    /// One of the launcher's own type from the muzzle.
    IProjectile& Launch(const LaunchInfo& info, const FireInfo& shot);
    /// One that another projectile lets go, `angle` degrees from straight up.
    void LaunchChild(ProjectileType kind, FireInfo shot, Vec2 position, float angle);
    /// The shot with the damage multiplier of that type, and without a skin.
    FireInfo Multiplied(FireInfo shot, ProjectileType kind) const;

private:
    IFireManager& fireManager;
    ProjectileType type;
};

/// Fires the shot as it is.
class RocketLauncher : public ProjectileLauncher {
public:
    using ProjectileLauncher::ProjectileLauncher;

    void Fire(const LaunchInfo& info) override { Launch(info, info.fireInfo); }
};

class BigRocketLauncher : public ProjectileLauncher {
public:
    explicit BigRocketLauncher(IFireManager& fireManager)
        : ProjectileLauncher(fireManager, ProjectileType::BigRocket) {}

    void Fire(const LaunchInfo& info) override;
};

/// Three rockets in a fan, which pass through each other.
class TrippleRocketLauncher : public ProjectileLauncher {
public:
    explicit TrippleRocketLauncher(IFireManager& fireManager)
        : ProjectileLauncher(fireManager, ProjectileType::TripleRocket) {}

    void Fire(const LaunchInfo& info) override;
};

/// A rocket that throws up five small ones where it hits.
class FragRocketLauncher : public ProjectileLauncher {
public:
    explicit FragRocketLauncher(IFireManager& fireManager)
        : ProjectileLauncher(fireManager, ProjectileType::FragRocket) {}

    void Fire(const LaunchInfo& info) override;

private:
    void Scatter(const CollisionFireHitInfo& hit, IProjectile& rocket);
};

/// A rocket that sheds simple ones in random directions as it flies.
class ChaosRocketLauncher : public ProjectileLauncher {
public:
    explicit ChaosRocketLauncher(IFireManager& fireManager)
        : ProjectileLauncher(fireManager, ProjectileType::ChaosRocket) {}

    void Fire(const LaunchInfo& info) override;

private:
    void Shed(IProjectile& rocket, const FireInfo& shot);
};

/// Throws for a type that no gun fires.
std::unique_ptr<IProjectileLauncher> MakeLauncher(IFireManager& fireManager, ProjectileType type);

} // namespace game
