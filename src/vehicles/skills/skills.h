#pragma once

#include "contracts/progress.h"
#include "contracts/weapons.h"

namespace game {

class IProjectileLoader;
class ShieldMono;

using IOnReset = IResetable;

/// A special action of a vehicle in battle.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual SkillType skillType() const = 0;
    virtual void Activate(bool val) = 0;
    void InvokeSkill() { OnInvoke.Raise(); }

    /// When it has been used.
    Event<> OnInvoke;
};

/// A skill and its charges.
struct SkillInfo {
    int capacity = 0;
    ISkill* skill = nullptr;
};

/// A skill that loads one type of projectile.
class ProjectileSkill : public engine::Object, public ISkill {
public:
    SkillType skillType() const override { return type; }
    void Activate(bool val) override;

    const ProjectileType projectileType;

protected:
    ProjectileSkill(IProjectileLoader& loader, SkillType type, ProjectileType projectileType)
        : projectileType(projectileType), loader(loader), type(type) {}

    /// From now on every shot of its projectile is a use.
    void InvokeOnFire();

private:
    IProjectileLoader& loader;
    SkillType type;
};

/// The default skill, which is never used up.
class RocketSkill : public ProjectileSkill {
public:
    explicit RocketSkill(IProjectileLoader& loader);
};

class BigRocketSkill : public ProjectileSkill {
public:
    explicit BigRocketSkill(IProjectileLoader& loader);
};

class TrippleRockterSkill : public ProjectileSkill {
public:
    explicit TrippleRockterSkill(IProjectileLoader& loader);
};

/// Raises the shield, which is its use.
class ShieldSkill : public ISkill, public IOnReset {
public:
    explicit ShieldSkill(ShieldMono& shield) : shield(shield) {}

    SkillType skillType() const override { return SkillType::Shield; }
    void Activate(bool val) override;
    void OnReset() override;

private:
    ShieldMono& shield;
};

} // namespace game
