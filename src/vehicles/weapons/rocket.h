#pragma once

#include "shell/sound/local_audio_system.h"
#include "vehicles/weapons/projectile.h"

namespace engine {
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
struct Collision;
} // namespace engine

namespace game {

enum class RocketSound { Launch };
using RocketAusioSystem = LocalAudioSystem<RocketSound>;

/// A rocket's second, smaller collider, which lets it skim ground that its main one would strike.
class RocketGroundHitter : public engine::Component {
public:
    explicit RocketGroundHitter(engine::Collider& col);

    Event<const engine::Collision&> onGroundHit;
};

struct RocketLooks {
    /// Shown in flight only. The particles are not under it, so that they play out after the hit.
    Node& visuals;
    /// One for each `MissleSkinType`, or none.
    std::vector<Node*> rocketSkins;
    /// Take the shooter's second colour.
    std::vector<engine::SpriteRenderer*> coloredSprites;
    /// The trail, which takes the shooter's main colour, and the sparkle of a critical shot.
    engine::ParticleSystem& firePs;
    engine::ParticleSystem& critPs;
    /// What this type adds to the explosion effect.
    engine::ParticleSystem& blastPs;
    RocketAusioSystem& audioSustem;
};

struct RocketDef {
    ProjectileType projectileType;
    ProjectileInfo projectileInfo;
    FXType explosionType;
    /// From then on one that lies still, say on the ball, is taken back.
    float maxFlightTime;
    engine::RigidBody& rb;
    engine::Collider& col;
    RocketGroundHitter* groundHitter;
    RocketLooks looks;
};

/// A projectile that flies under physics, nose first, and reports its contacts to the hit dispatcher. Between
/// flights it is disabled, unseen and out of the physical world.
class Rocket : public engine::Component, public IProjectile {
public:
    explicit Rocket(RocketDef def);

    void Init(IFireManager& dispatcher);
    void Fire(const FireInfo& info, const ColorSet& skinColor, const ColliderList& ignore) override;
    void ShowBlast() override;
    void OnReset() override;

    Node& Transform() const override { return GetNode(); }
    engine::Collider& Col() const override { return def.col; }
    FXType ExplosionType() const override { return def.explosionType; }
    ProjectileType GetProjectileType() const override { return def.projectileType; }
    const ProjectileInfo& GetProjectileInfo() const override { return def.projectileInfo; }
    const FireInfo& GetFireInfo() const override { return fireInfo; }

    void FixedUpdate() override;
    void LateUpdate() override;

    /// When it has come to rest without going off.
    Event<> onSpent;

protected:
    /// `rocketHit` is false when the ground hitter made the contact.
    virtual void OnContactHit(const engine::Collision& collision, bool rocketHit);
    void Bounce(Vec2 normal);

    IFireManager* fireManager = nullptr;
    FireInfo fireInfo;

private:
    void SetInFlight(bool val);
    void Dress(const ColorSet& skinColor);
    void SelectVisuals(MissleSkinType skin);
    void SetIgnored(bool ignore);

    RocketDef def;
    ColliderList ignoreCols;
    /// From before the physics step, which has changed the velocity by the time a contact is reported.
    Vec2 lastVelocity{0, 0};
    float flightTime = 0;
};

/// Explodes at every contact, and bounces on until it has used up its bounces.
class BoncyRocket : public Rocket {
public:
    explicit BoncyRocket(RocketDef def, int maxBouncesCount = 4)
        : Rocket(std::move(def)), maxBouncesCount(maxBouncesCount) {}

    void Fire(const FireInfo& info, const ColorSet& skinColor, const ColliderList& ignore) override;

private:
    void OnContactHit(const engine::Collision& collision, bool rocketHit) override;

    int maxBouncesCount;
    int bouncesCount = 0;
};

/// Calls for another rocket at regular times during its flight.
class ChaosRocketProjectile : public Rocket {
public:
    explicit ChaosRocketProjectile(RocketDef def, float fireProjTime = 1)
        : Rocket(std::move(def)), fireProjTime(fireProjTime) {}

    void OnReset() override;
    void Update() override;

    Event<ChaosRocketProjectile&, const FireInfo&> OnProjectileAction;

private:
    float fireProjTime;
    float currentFireTime = 0;
};

} // namespace game
