/*
 * Turns the activation of a skill into its effect: a projectile type for the loader, or a raised
 * shield. Projectile skills report their use when the shot is fired, the shield as soon as it is
 * activated.
 */
#include "vehicles/skills/skills.h"

#include "vehicles/skills/shield_mono.h"
#include "vehicles/weapons/projectile_loader.h"

namespace game {

void ProjectileSkill::Activate(bool val) {
    // Switching off leaves the type in place until another projectile skill sets its own.
    if (val)
        loader.projectileType = projectileType;
}

void ProjectileSkill::InvokeOnFire() {
    loader.OnFire.Subscribe(*this, [this](ProjectileType fired) {
        if (fired == projectileType)
            InvokeSkill();
    });
}

RocketSkill::RocketSkill(IProjectileLoader& loader)
    : ProjectileSkill(loader, SkillType::Rocket, ProjectileType::SimpleRocket) {}

BigRocketSkill::BigRocketSkill(IProjectileLoader& loader)
    : ProjectileSkill(loader, SkillType::BigRocket, ProjectileType::BigRocket) {
    InvokeOnFire();
}

TrippleRockterSkill::TrippleRockterSkill(IProjectileLoader& loader)
    : ProjectileSkill(loader, SkillType::TripleRocket, ProjectileType::TripleRocket) {
    InvokeOnFire();
}

void ShieldSkill::Activate(bool val) {
    // The bubble outlasts the deselection that follows its use; its own timer or a reset ends it.
    if (!val)
        return;
    shield.Activate(true);
    InvokeSkill();
}

void ShieldSkill::OnReset() {
    shield.OnReset();
}

} // namespace game
