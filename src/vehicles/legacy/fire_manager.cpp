/*
 * Decides what a rocket's contact does by the layer of the node it touched. Ground and vehicle
 * hits dig, show a blast and report the hit; the dispatcher then calls for the explosion and gives
 * the rocket back to its pool. `GroundHitted` on the rocket lets it dig and blast once, however
 * many contacts arrive. `Init` must come first, because the hits use the tuning and the delegates
 * that it stores.
 */
#include "vehicles/legacy/fire_manager.h"

#include "contracts/global_stats.h"
#include "engine/render/particle_system.h"
#include "shell/effects/auto_destractable_particle.h"
#include "terrain/islands/ground.h"
#include "terrain/islands/shovel_behaviour.h"
#include "vehicles/weapons/rocket.h"

namespace game {
namespace {

/// What a dig with the shovel's own radius reports.
constexpr float plainDigRadius = 3.5f;

} // namespace

FireCallbacks& FireManager::Init(const GlobalStats& tuning, Delegates delegates) {
    globalStats = &tuning;
    with = std::move(delegates);
    // `getrocket` is taken from `with`, since `delegates` has been moved from by now. The bound
    // `this` means that the manager must outlive each copy of the callback.
    callbacks = {.onHit = std::bind_front(&FireManager::OnRocketHit, this), .getrocket = with.getrocket};
    return callbacks;
}

void FireManager::OnRocketHit(Node& go, Rocket& rocket, bool rocketHit) {
    switch (go.Layer()) {
    case layers::ground: HitGround(go, rocket); break;
    case layers::vehicle: HitVehicle(rocket); break;
    case layers::botRocket:
        // The flag decides on the blast alone; the explosion and the return to the pool follow
        // either way.
        if (rocketHit)
            Explose(rocket, ParticleSound::RocketHit);
        break;
    // Water swallows the rocket with no explosion, while an unlisted layer leaves it untouched and
    // out of the pool.
    case layers::water: ReturnToPool(rocket); return;
    default: return;
    }
    with.MakeExplosion(rocket);
    ReturnToPool(rocket);
}

void FireManager::HitGround(Node& go, Rocket& rocket) {
    const Vec2 point = rocket.GetNode().Position();
    // Tests and sets the flag in one step, so a second contact skips the dig and only reports the
    // hit.
    if (!std::exchange(rocket.GroundHitted, true)) {
        DigGround(with.getGround(go), point, globalStats->digRadius);
        Explose(rocket, ParticleSound::GroundHit);
    }
    with.onGroundHit(point, globalStats->digRadius);
}

void FireManager::HitVehicle(Rocket& rocket) {
    const Vec2 point = rocket.GetNode().Position();
    const bool isFirstHit = !std::exchange(rocket.GroundHitted, true);
    // With no island in reach nothing is dug or reported, but a first hit still shows its blast.
    for (const Ref<Ground>& island : with.getGroundInRadius(point)) {
        if (isFirstHit)
            DigGround(island, point, globalStats->tankCollissionDigRadius);
        with.onGroundHit(point, globalStats->digRadius);
    }
    if (isFirstHit)
        Explose(rocket, ParticleSound::TankHit);
}

void FireManager::DigGround(Ref<Ground> island, Vec2 point, float radius) {
    AutoDestractableParticle& earth = with.getParticle(FXType::GroundExplosion);
    // Tinted before `BreakGround` plays the effect, so the particles start in the island's colour.
    earth.ps.startColor = particleColor;
    BreakGround(earth, point);
    // The shovel digs where it stands, so `BreakGround` has to place it first. Without an island
    // it still digs, and just the refresh of the points is left out.
    shovel.Dig(radius);
    if (island)
        island->UpdatePointsN();
}

void FireManager::DigGround(Ref<Ground> island, Vec2 point) {
    BreakGround(with.getParticle(FXType::GroundExplosion), point);
    shovel.Dig();
    if (island)
        island->UpdatePointsN();
    with.onGroundHit(point, plainDigRadius);
}

void FireManager::BreakGround(AutoDestractableParticle& earth, Vec2 point) {
    earth.GetNode().SetPosition(point);
    earth.PlayFX();
    shovel.GetNode().SetPosition(point);
}

void FireManager::Explose(Rocket& rocket, ParticleSound sound) const {
    Log::Info("explose");
    AutoDestractableParticle& blast = with.getParticle(FXType::RocketExplosion);
    blast.GetNode().SetPosition(rocket.GetNode().Position());
    blast.GetNode().SetRotation(0);
    blast.PlayFX();
    blast.PlaySound(sound);
}

} // namespace game
