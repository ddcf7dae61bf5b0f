/*
 * Turns the vehicle's state into poses and effects each frame. Shots and hits only set `kick` and
 * `jolt` to 1, through the events subscribed to in `Start`; `LateUpdate` poses from them and lets
 * them fade, and waits until the vehicle has stats.
 */
#include "scenes/vehicles/vehicle_looks.h"

#include "engine/render/particle_system.h"
#include "vehicles/controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

constexpr float kickLength = 0.45f;
constexpr float kickTime = 0.28f;
constexpr float joltSquash = 0.22f;
constexpr float joltTime = 0.35f;
/// A hit turns the vehicle white while the jolt is between these.
constexpr float flashFull = 0.85f;
constexpr float flashEnd = 0.5f;
/// The nose lifts by this many degrees while driving.
constexpr float leanAngle = 3.5f;
constexpr float leanRate = 9;
/// The share of its health below which a vehicle smokes.
constexpr float batteredHealth = 0.35f;

void DieAway(float& value, float seconds) {
    value = Clamp01(value - Time::Delta() / seconds);
}

} // namespace

void VehicleLooks::Start() {
    vehicle = GetNode().Get<Vehicle>();
    vehicle->onDamage.Subscribe(*this, [this] { jolt = 1; });
    parts.gun.onShot.Subscribe(*this, [this] { kick = 1; });
}

void VehicleLooks::LateUpdate() {
    if (!vehicle || !vehicle->stats)
        return;
    PoseBarrel();
    PoseHull();
    ShowCondition();
}

void VehicleLooks::PoseBarrel() {
    // Past the vertical the barrel would hang upside down, so it is mirrored.
    const bool pointsBack = DirectionOf(parts.gun.GetNode().LocalRotation()).x < 0;
    parts.barrel.SetLocalScale({1, pointsBack ? -1 : 1});
    // Squaring makes the return quick at first: at a kick of 0.5 only a quarter of the 0.45 is
    // left.
    parts.barrel.SetLocalPosition({-kickLength * kick * kick, 0});
    DieAway(kick, kickTime);
}

void VehicleLooks::PoseHull() {
    const float drive = vehicle->GetGround() ? vehicle->controller->direction : 0;
    lean = Lerp(lean, drive * leanAngle, leanRate * Time::Delta());
    // Starts at 0.22, so 1.22 wide and 0.78 high, then swings one and a half times as the jolt
    // fades.
    const float squash = joltSquash * jolt * std::cos(3 * engine::pi * (1 - jolt));
    parts.hull.SetLocalRotation(lean).SetLocalScale({1 + squash, 1 - squash});
    // Full down to 0.85, half at 0.675 and gone at 0.5.
    parts.flash = Color{}.WithAlpha(Clamp01((jolt - flashEnd) / (flashFull - flashEnd)));
    DieAway(jolt, joltTime);
}

void VehicleLooks::ShowCondition() {
    const bool smokes =
        !vehicle->IsDead() && vehicle->CurrentStats().hp < batteredHealth * vehicle->MaxStats().hp;
    if (!smokes)
        parts.smoke.Stop();
    else if (!parts.smoke.IsPlaying())
        parts.smoke.Play();

    // Splashes once per drowning, and again only after `isDrown` has been false.
    if (vehicle->isDrown && !hasSplashed) {
        parts.splash.GetNode().SetRotation(0);
        parts.splash.Play();
    }
    hasSplashed = vehicle->isDrown;
}

} // namespace game
