/*
 * Drives a vehicle that clings to the ground and is thrown about in the air. UpdateMove casts for
 * the ground and sets isMagnete, which decides the rest: FixedMove slides the vehicle along the
 * surface, while LateUpdateMove turns it to the slope or, in flight, limits its speeds. The body
 * is static while it clings and dynamic once it loses contact, so physics moves it only in the
 * air. Init and then OnLevelInit must run before any movement, as they supply the ground manager
 * and the stats.
 */
#include "vehicles/controller.h"

#include "contracts/screens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "terrain/islands/service_locator.h"
#include "vehicles/car_audio_system.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

using engine::BodyType;

/// The angular impulse for each degree between a push and the vehicle's heading.
constexpr float torquePerDegree = 0.01f;
/// What is left of a spin that has gone over the limit, in degrees a second.
constexpr float spinAfterLimit = 1;

} // namespace

Controller::Controller(const ControllerRig& rig)
    : tankGun(rig.tankGun), rb(rig.rb), raycastPose(rig.raycastPose),
      maxAngularVelocity(rig.maxAngularVelocity), maxVelocity(rig.maxVelocity) {}

void Controller::Init(Vehicle& vehicle, const VehicleServices& services) {
    parent = &vehicle;
    globalStats = &services.globalStats;
    playerCallback = &services.callbacks;
    uicallbacks = services.uiCallbacks;
    // May be null, so every use of it is checked.
    carSoundEvents = vehicle.carSoundEvents.get();
    groundManager = &ServiceLocator::Instance().groundManager;
    checkRadius = globalStats->magneteMaxRadius;
    tankGun.Init(*globalStats, vehicle.currentStats, services.loader);
}

void Controller::OnLevelInit(PlayerInfoPtr playerInfo, Vec2 point, Node& water, StatsPtr currentStats) {
    // The gun receives a copy of the pointer before the original is moved into stats below.
    tankGun.OnLevelInit(std::move(playerInfo), currentStats);
    GetNode().SetPosition(point);
    waterPoint = &water;
    stats = std::move(currentStats);
}

void Controller::OnRevive(Vec2 point) {
    GetNode().SetPosition(point);
}

void Controller::OnReset() {
    direction = lastInput = 0;
    StopBody();
    GetNode().SetRotation(0);
    tankGun.OnReset();
    isMagnete = false;
    ground = nullptr;
}

void Controller::OnLand() {
    parent->OnLand();
}

void Controller::Drown() {
    rb.SetType(BodyType::Dynamic);
    // Stops the ground movement at once, without waiting for the next cast.
    isMagnete = false;
}

void Controller::UpdateStats(StatsPtr currentStats) {
    stats = std::move(currentStats);
    tankGun.UpdateStats(stats);
    if (uicallbacks)
        uicallbacks->updatePlayerAmmo(static_cast<int>(stats->bulletCapacity));
}

void Controller::SetColor(const ColorSet& colors) {
    tankGun.SetColor(colors);
}

void Controller::SetDebugFastReload(bool val) {
    tankGun.SetDebugFastReload(val);
}

// The frame

void Controller::FixedMove(bool isListening) {
    if (isMagnete)
        MoveMagnete(isListening);
    else if (carSoundEvents)
        carSoundEvents->ListenCarMove(false);
}

void Controller::UpdateMove(bool isListening) {
    RaycastMove(isListening);
    if (isListening)
        GunControl();
}

void Controller::GunControl() {
    tankGun.UpdateFireFill();
}

void Controller::LateUpdateMove() {
    if (!isMagnete) {
        LimitFlight();
        return;
    }
    Node& node = GetNode();
    // Right after MoveMagnete the difference is the surface tangent, so the vehicle turns
    // gradually until it lies along the slope.
    node.SetRotation(engine::SlerpAngle(node.Rotation(), AngleOf(normalHelper - Position()),
                                        globalStats->rotateSmooth * Time::Delta()));
}

// On the ground

void Controller::RaycastMove(bool isListening) {
    const auto hit = engine::Physics::Instance().CircleCast(
        raycastPose.Position(), checkRadius, -GetNode().Up(), globalStats->raycastDistance, groundLayer);
    // A reset lets go of the ground and leaves the body static, so that alone does not tell.
    const bool wasGrounded = isMagnete && rb.Type() == BodyType::Static;
    isMagnete = hit.has_value();
    // The result picks the radius for the next cast, one for holding on to the ground and one for
    // finding it.
    checkRadius = isMagnete ? globalStats->magneteMinRadius : globalStats->magneteMaxRadius;
    if (!hit) {
        ground = nullptr;
        rb.SetType(BodyType::Dynamic);
        return;
    }

    // The ground is looked up again only when the island has changed.
    if (Node& island = hit->collider->GetNode(); !ground || &ground->GetNode() != &island)
        ground = groundManager->GetGround(island);
    hitPose = hit->point;
    normal = hit->normal;
    // The normal turned clockwise by a quarter: straight up (0, 1) gives (1, 0), so positive input
    // drives right on level ground.
    n2 = {normal.y, -normal.x};

    if (!wasGrounded) {
        OnLand();
        rb.SetType(BodyType::Static);
        // Moves in the landing frame itself, and needs the hit point and normal stored above.
        MoveMagnete(isListening);
    }
}

void Controller::MoveMagnete(bool isListening) {
    // The target is measured from the last hit point and not from the vehicle. With input 1, speed
    // 5 and 0.02 seconds it lies 0.1 along the tangent, raised off the surface by distanceOffset.
    const float input = direction = GetInput(isListening);
    const float seconds = Time::Delta();
    const Vec2 tangent = Normalized(n2);
    const Vec2 movePose =
        hitPose + normal * globalStats->distanceOffset + tangent * (input * stats->speed * seconds);

    GetNode().SetPosition(engine::SmoothDamp(Position(), movePose, velocity, globalStats->smooth, seconds));
    // Taken after the move, so that LateUpdateMove gets the tangent from the new position.
    normalHelper = Position() + tangent;
    // Must come before lastInput is overwritten, as it compares the two to notice a start or a
    // stop. Going from 1 to -1 is neither.
    ListenMoveSound(isListening, input);
    lastInput = input;
}

void Controller::ListenMoveSound(bool isListening, float input) {
    if (!carSoundEvents)
        return;
    const bool isDriving = input != 0;
    if (isDriving != (lastInput != 0))
        carSoundEvents->OnStartCar(isDriving);
    carSoundEvents->ListenCarMove(isDriving && isListening);
}

// In the air

void Controller::Fire() {
    if (parent->IsDead() || !parent->isListening)
        return;
    const bool fired = tankGun.Fire();
    if (carSoundEvents)
        carSoundEvents->onFire(fired);
    // On the ground a shot gives no recoil; in the air it works as a jump.
    if (!fired || rb.Type() == BodyType::Static)
        return;

    const Vec2 recoil = tankGun.GetDirection();
    // Cancels the motion so far, so a shot kicks equally hard whether the vehicle is rising or
    // falling.
    rb.SetVelocity({0, 0});
    rb.AddImpulse(globalStats->jumpForce * recoil);
    AddTorgue(recoil);
}

void Controller::OnExplosion(Vec2 knockback) {
    StopBody();
    engine::StartRoutine(*this, Throw(knockback));
}

Task<> Controller::Throw(Vec2 knockback) {
    // Any earlier, and this frame's cast would land the vehicle again before it has moved.
    co_await engine::EndOfFrame();
    // The body has to be dynamic first, since a static one does not respond to impulses.
    rb.SetType(BodyType::Dynamic);
    rb.AddImpulse(knockback);
    AddTorgue(knockback);
}

void Controller::AddTorgue(Vec2 push) {
    // A push at 90 degrees to the heading gives an impulse of 0.9 in size, and one along the
    // heading gives none.
    rb.AddAngularImpulse(engine::SignedAngle(push, GetNode().Right()) * torquePerDegree);
}

void Controller::LimitFlight() {
    // Too fast a spin is nearly stopped rather than held at the limit: with a limit of 300, -400
    // becomes -1.
    if (std::abs(rb.AngularVelocity()) > maxAngularVelocity)
        rb.SetAngularVelocity(std::copysign(spinAfterLimit, rb.AngularVelocity()));
    // Speed is cut to the limit and keeps its direction: (6, 8) with a limit of 5 becomes (3, 4).
    if (Length(rb.Velocity()) > maxVelocity)
        rb.SetVelocity(Normalized(rb.Velocity()) * maxVelocity);
}

void Controller::StopBody() {
    rb.SetVelocity({0, 0});
    rb.SetAngularVelocity(0);
}

} // namespace game
