/*
 * Sends each shot to the launcher of the loaded type and keeps count of the special ammunition.
 * The loader raises `OnFire` after a launch. The manager listens to it, takes one projectile off
 * the stock and then tells its own listeners.
 */
#include "vehicles/weapons/projectile_loader.h"

#include "vehicles/weapons/launchers.h"

namespace game {

ProjectileLoader::ProjectileLoader(IFireManager& fireManager, const std::vector<ProjectileType>& types) {
    for (ProjectileType type : types)
        launchers.push_back(MakeLauncher(fireManager, type));
}

// If no launcher fits, the exception leaves before `OnFire`, so no ammunition is taken for a shot
// that was not fired.
void ProjectileLoader::Fire(const LaunchInfo& info) {
    FireNoCallback(info);
    OnFire.Raise(projectileType);
}

void ProjectileLoader::FireNoCallback(const LaunchInfo& info) {
    for (const auto& launcher : launchers)
        if (launcher->GetProjectileType() == projectileType)
            return launcher->Fire(info);
    throw std::logic_error(fmt::format("this loader cannot fire {}", NameOf(projectileType)));
}

// The loader keeps ownership, so the pointers are valid only as long as it lives.
std::vector<IProjectileLauncher*> ProjectileLoader::Launchers() const {
    std::vector<IProjectileLauncher*> list;
    for (const auto& launcher : launchers)
        list.push_back(launcher.get());
    return list;
}

VehicleProjectileLoaderManager::VehicleProjectileLoaderManager(IProjectileLoader& vehicleLoader)
    : vehicleLoader(vehicleLoader) {
    vehicleLoader.OnFire.Subscribe(*this, [this](ProjectileType type) {
        RemoveProjectile(type);
        OnProjectileInvoked.Raise(type);
    });
}

void VehicleProjectileLoaderManager::SelectProjectile(ProjectileType type) {
    if (type == ProjectileType::SimpleRocket || projectileCount.contains(type))
        vehicleLoader.projectileType = type;
}

void VehicleProjectileLoaderManager::RemoveProjectile(ProjectileType type) {
    const auto entry = projectileCount.find(type);
    // An entry is erased at zero, so that being in the map means having at least one: 2 becomes 1
    // and stays, 1 becomes 0 and goes. Simple rockets normally have no entry and pass through
    // untouched. The loaded type is not changed here.
    if (entry != projectileCount.end() && --entry->second == 0)
        projectileCount.erase(entry);
}

void VehicleProjectileLoaderManager::OnReset() {
    SelectDefaultProjectile();
    projectileCount.clear();
}

} // namespace game
