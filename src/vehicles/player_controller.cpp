/*
 * Turns stick positions into driving and aiming for the player's vehicle. Init hooks the stick
 * events up, so a press shows the fire indicator and a release fires. GetInput reduces the active
 * move stick to a value relative to n2, the direction along the ground, and keyedWay carries a
 * key's choice from one call to the next. GunControl aims and stores the angle in prevAngle, which
 * LateUpdateMove applies again after the body has moved.
 */
#include "vehicles/player_controller.h"

#include "contracts/screens.h"
#include "engine/platform/input.h"
#include "vehicles/alert_controller.h"
#include "vehicles/car_audio_system.h"
#include "vehicles/joysticks.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

/// A stick that points along the surface by less than this points across it, and does not drive.
constexpr float leastAlongSurface = 0.05f;
/// A held key drives on until the ground leads back against it by this much: 37 degrees past upright.
constexpr float steepestKeyedOverhang = 0.6f;

} // namespace

PlayerController::PlayerController(const ControllerRig& rig, const PlayerControls& controls)
    : Controller(rig), controls(controls) {}

void PlayerController::Init(Vehicle& vehicle, const VehicleServices& services) {
    GetNode().SetActive(false);
    controls.alertController.Init(services.callbacks.alerCallbacks, [&vehicle] { vehicle.Die(true); });
    Controller::Init(vehicle, services);
    // The cast is to a reference, so a gun of another type throws std::bad_cast here instead of
    // leaving a null pointer for later.
    dynamic_cast<PlayerTankGun&>(tankGun).missileManager = services.missileManager;

    controls.fireIndicator.SetActive(false);
    controls.gunJoystick.onPointerUpAction.Subscribe(*this, &PlayerController::Fire);
    controls.gunJoystick.onPointerDown.Subscribe(*this, &PlayerController::OnPointerDown);
    controls.moveJoystick.onPointerDown.Subscribe(*this, &PlayerController::SetOrientatiorMultiplyer);
    SetJoysticType(JoysticMode::Joystick);
}

void PlayerController::OnLevelInit(PlayerInfoPtr playerInfo, Vec2 point, Node& water, StatsPtr currentStats) {
    controls.alertController.StartListening();
    Controller::OnLevelInit(std::move(playerInfo), point, water, std::move(currentStats));
    // Read from the member, since the currentStats parameter has already been moved into the base
    // call.
    uicallbacks->updatePlayerAmmo(static_cast<int>(stats->bulletCapacity));
    GetNode().SetActive(true);
}

void PlayerController::OnDie() {
    controls.alertController.OnReset();
    SoundCanonTurn(0);
    ShowMarkers(false);
}

void PlayerController::OnRevive(Vec2 point) {
    controls.alertController.StartListening();
    Controller::OnRevive(point);
    ShowMarkers(true);
}

void PlayerController::OnReset() {
    Controller::OnReset();
    prevAngle = 0;
    ShowMarkers(false);
    GetNode().SetActive(false);
}

void PlayerController::SetBotsSetups(int, const LeagueBotSetup&) {
    throw std::logic_error("the player's controller takes no bot setup");
}

void PlayerController::ShowMarkers(bool val) {
    controls.arrow.SetActive(val);
    controls.fireIndicator.SetActive(val);
}

// Driving

void PlayerController::SetJoysticType(JoysticMode mode) {
    jMode = mode;
    controls.moveJoystick.GetNode().SetActive(mode == JoysticMode::OneAxis);
    controls.moveJoystick2.GetNode().SetActive(mode == JoysticMode::Joystick);
}

// In one-axis mode the result is the stick's x, with its sign flipped where n2 points left.
// Otherwise it is -1, 0 or 1: a stick at (1, 0) on ground with n2 (0.6, 0.8) gives along 0.6 and
// so 1, while n2.x of 0.03 gives 0.
float PlayerController::GetInput(bool isListening) {
    if (!isListening)
        return 0;
    if (jMode == JoysticMode::OneAxis)
        return Normalized(controls.moveJoystick.Direction()).x * orientationHelper;

    const float along = Dot(Normalized(controls.moveJoystick2.Direction()), n2);
    const float way = std::abs(along) < leastAlongSurface ? 0 : std::copysign(1.f, along);

    // A thumb follows the ground round a bend. A key cannot, and would stall on the upright rim of every
    // crater, so it keeps to the way that it set out on.
    const Vec2 keys = engine::Input::Instance().Axes();
    // Without keys the way is chosen afresh on each call. With keys it is chosen when they change,
    // or while no way has been found yet.
    if (keys == Vec2{0, 0} || keys != heldKeys || keyedWay == 0) {
        heldKeys = keys;
        return keyedWay = way;
    }
    // With keyedWay 1, an along of -0.5 still drives on and -0.7 gives 0. keyedWay itself is kept,
    // so driving resumes once the ground turns back.
    return along * keyedWay > -steepestKeyedOverhang ? keyedWay : 0;
}

void PlayerController::OnLand() {
    // Zero makes the next GetInput choose again, even if the same keys are still held, because the
    // ground under the vehicle may now run another way.
    keyedWay = 0;
    SetOrientatiorMultiplyer();
}

// Runs at a press and on landing, not while the stick is held, so the mapping stays put as the
// slope changes. With n2 (-1, 0), a stick pushed right gives 1 * -1 = -1, which is against n2 and
// so still to the right.
void PlayerController::SetOrientatiorMultiplyer() {
    orientationHelper = n2.x >= 0 ? 1 : -1;
}

// Aiming

void PlayerController::GunControl() {
    Controller::GunControl();
    PointArrow();
    uicallbacks->updatePlayerCharge(tankGun.curCharge);
    Aim();
}

void PlayerController::LateUpdateMove() {
    Controller::LateUpdateMove();
    // The body has just turned and taken the gun along, which would spoil the aim on every bend.
    if (parent->isListening && controls.gunJoystick.Direction() != Vec2{0, 0})
        tankGun.Rotate(prevAngle);
}

void PlayerController::PointArrow() {
    const IGroundedTarget* target = playerCallback->getNearestVehicle(*parent, true);
    const Vec2 toTarget = target ? target->TargetNode().Position() - Position() : Vec2{0, 0};
    // Without a target this is false before the distance is looked at, which hides the arrow. A
    // target at exactly the minimum distance counts as far.
    const bool isFar = target && Length(toTarget) >= globalStats->detectorArrowMinDistance;
    controls.arrow.SetActive(isFar);
    if (isFar)
        controls.arrow.SetRotation(AngleOf(toTarget));
}

void PlayerController::Aim() {
    const Vec2 aim = controls.gunJoystick.Direction();
    // A centred stick has no angle. The gun and prevAngle stay as they are, and the sound is told
    // that nothing turns.
    if (aim == Vec2{0, 0}) {
        SoundCanonTurn(0);
        return;
    }
    const float angle = AngleOf(aim);
    // Has to come before prevAngle is overwritten: going from 30 to 45 reports 15.
    SoundCanonTurn(std::abs(prevAngle - angle));
    tankGun.Rotate(angle);
    prevAngle = angle;
}

void PlayerController::SoundCanonTurn(float deltaAngle) {
    if (carSoundEvents)
        carSoundEvents->onCanonRotate(deltaAngle);
}

void PlayerController::OnPointerDown() {
    controls.fireIndicator.SetActive(true);
}

void PlayerController::Fire() {
    Controller::Fire();
    controls.fireIndicator.SetActive(false);
}

} // namespace game
