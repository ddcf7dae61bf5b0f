/*
 * Flies a pooled rocket and reports what it touches. `Init` wires the collider events once, `Fire`
 * starts a flight, and `OnReset` undoes what the flight set up, so that the rocket can be fired
 * again. A contact first goes to the listeners of `OnProjectileHit` and then to the hit
 * dispatcher, which may take the rocket back. One that lies still for too long raises `onSpent`
 * instead. The bouncing variant replaces the contact handling, and the chaos variant adds a timer
 * that runs during the flight.
 */
#include "vehicles/weapons/rocket.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

using engine::Collision;

/// Far below the speed of a rocket that falls freely.
constexpr float restingSpeed = 2;

} // namespace

RocketGroundHitter::RocketGroundHitter(engine::Collider& col) {
    col.onCollisionEnter.Subscribe(*this,
                                   [this](const Collision& collision) { onGroundHit.Raise(collision); });
}

Rocket::Rocket(RocketDef def) : def(std::move(def)) {}

// These subscriptions stay for the rocket's whole life and are not touched by `OnReset`. A trigger
// supplies no contact point or normal, so it goes straight to the dispatcher and `OnProjectileHit`
// is not raised for it.
void Rocket::Init(IFireManager& dispatcher) {
    fireManager = &dispatcher;
    def.col.onCollisionEnter.Subscribe(*this, [this](const Collision& hit) { OnContactHit(hit, true); });
    def.col.onTriggerEnter.Subscribe(*this, [this](engine::Collider& trigger) {
        fireManager->OnProjectileHit(trigger.GetNode(), *this, true, true);
    });
    if (def.groundHitter)
        def.groundHitter->onGroundHit.Subscribe(*this,
                                                [this](const Collision& hit) { OnContactHit(hit, false); });
    SetInFlight(false);
}

void Rocket::Fire(const FireInfo& info, const ColorSet& skinColor, const ColliderList& ignore) {
    GroundHitted = false;
    flightTime = 0;
    // Has to precede `Dress`, which reads the skin and the critical flag from it, just as
    // `ignoreCols` has to precede `SetIgnored`.
    fireInfo = info;
    ignoreCols = ignore;
    SetInFlight(true);
    Dress(skinColor);
    SetIgnored(true);
    // `dir` is an impulse and not a unit vector, so its length decides the speed.
    def.rb.AddImpulse(info.dir);
}

void Rocket::OnReset() {
    def.rb.SetVelocity({0, 0});
    def.rb.SetAngularVelocity(0);
    // Drops what launchers subscribed for this flight, or the next shot would trigger it again.
    // `onSpent` is left alone, because the pool subscribes to it only once.
    OnProjectileHit.Clear();
    // Must come before the list is cleared, or the ignored pairs would stay ignored in later
    // flights.
    SetIgnored(false);
    ignoreCols.clear();
    def.looks.firePs.Stop();
    def.looks.critPs.Stop();
    SetInFlight(false);
}

void Rocket::SetInFlight(bool val) {
    SetEnabled(val);
    def.rb.SetEnabled(val);
    def.col.SetEnabled(val);
    if (def.groundHitter)
        def.groundHitter->GetNode().SetActive(val);
    def.looks.visuals.SetActive(val);
}

void Rocket::SetIgnored(bool ignore) {
    // A collider in the list may have been destroyed since the shot, and a triple shot's list
    // includes this rocket's own.
    for (const Ref<engine::Collider>& other : ignoreCols)
        if (other && other != &def.col)
            engine::Physics::Instance().IgnoreCollision(def.col, *other, ignore);
}

void Rocket::Dress(const ColorSet& skinColor) {
    RocketLooks& looks = def.looks;
    for (engine::SpriteRenderer* sprite : looks.coloredSprites)
        sprite->color = skinColor.extraColor;
    SelectVisuals(fireInfo.MissleskinType);
    looks.firePs.startColor = skinColor.mainColor;
    looks.firePs.Play();
    if (fireInfo.isCrit)
        looks.critPs.Play();
    looks.audioSustem.PlaySound(RocketSound::Launch, true, false);
}

void Rocket::SelectVisuals(MissleSkinType skin) {
    const std::vector<Node*>& skins = def.looks.rocketSkins;
    // The enum value is the index into the list. A type without skins has nothing to switch.
    for (std::size_t i = 0; i < skins.size(); ++i)
        skins[i]->SetActive(i == static_cast<std::size_t>(skin));
}

void Rocket::ShowBlast() {
    def.looks.blastPs.Play();
}

void Rocket::FixedUpdate() {
    lastVelocity = def.rb.Velocity();
    flightTime += Time::Delta();
    // Both conditions are needed. With a limit of 5 seconds, a rocket falling at 9 after 6 seconds
    // flies on, while one slowed to 1 goes back to the pool without exploding.
    if (flightTime > def.maxFlightTime && Length(lastVelocity) < restingSpeed)
        onSpent.Raise();
}

void Rocket::LateUpdate() {
    const Vec2 velocity = def.rb.Velocity();
    GetNode().SetRotation(AngleOf(velocity));
    // Some skins have a top side, which stays up on the way left.
    def.looks.visuals.SetLocalScale({1, velocity.x < 0 ? -1 : 1});
}

void Rocket::OnContactHit(const Collision& collision, bool rocketHit) {
    Node& hitObject = collision.other.GetNode();
    // Objects on this layer only deflect the rocket. Neither the listeners nor the dispatcher hear
    // of the contact.
    if (hitObject.Layer() == layers::standard) {
        Bounce(collision.normal);
        return;
    }
    // Stored first, because the event passes on a copy of `fireInfo` and `Scatter` starts its
    // fragments from this point.
    fireInfo.contactPoint = collision.point;
    OnProjectileHit.Raise({fireInfo, &hitObject, collision.normal}, *this);
    // Comes last, since returning the rocket to its pool resets it and clears the listeners.
    fireManager->OnProjectileHit(hitObject, *this, rocketHit, true);
}

void Rocket::Bounce(Vec2 normal) {
    // A velocity of (6, -4) on level ground becomes (6, 4).
    def.rb.SetVelocity(engine::Reflect(lastVelocity, normal));
}

void BoncyRocket::Fire(const FireInfo& info, const ColorSet& skinColor, const ColliderList& ignore) {
    bouncesCount = 0;
    Rocket::Fire(info, skinColor, ignore);
}

void BoncyRocket::OnContactHit(const Collision& collision, bool rocketHit) {
    // With the default of 4, the first four contacts explode and bounce on. The fifth raises the
    // count to 5, which is over the limit, so the dispatcher is told to take the rocket back.
    if (bouncesCount <= maxBouncesCount) {
        Bounce(collision.normal);
        ++bouncesCount;
    }
    // Lets every contact count as the first one, as a rocket is otherwise marked after it has dug
    // or hit a vehicle.
    GroundHitted = false;
    fireInfo.contactPoint = collision.point;
    fireManager->OnProjectileHit(collision.other.GetNode(), *this, rocketHit, bouncesCount > maxBouncesCount);
}

void ChaosRocketProjectile::OnReset() {
    Rocket::OnReset();
    currentFireTime = 0;
    OnProjectileAction.Clear();
}

void ChaosRocketProjectile::Update() {
    if (GroundHitted)
        return;
    currentFireTime += Time::Delta();
    if (currentFireTime < fireProjTime)
        return;
    // Time beyond the interval is dropped. With an interval of 1 and frames of 0.3, the calls come
    // at 1.2 and 2.4.
    currentFireTime = 0;
    OnProjectileAction.Raise(*this, fireInfo);
}

} // namespace game
