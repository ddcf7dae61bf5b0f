/*
 * Turns each frame's input into digging, walking and camera movement. The walkers set or ease a
 * body's velocity, while the mouse digger places its own node. Digging starts from a key, an
 * animation or a click, and only the click uses the dug area, to scale its dirt.
 */
#include "terrain/demos/diggers.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/animator.h"
#include "engine/scene/node.h"
#include "terrain/demos/character_controller_2d.h"

#include <algorithm>

namespace Mirthwell::Gorsefield {
namespace {

using engine::Camera;
using engine::Input;

/// A dig of no more area than this raises no dirt.
constexpr float dustlessArea = 0.05f;
// An area of 0.5 gives a rate of 350.
constexpr float particleRatePerArea = 700;
constexpr float closestZoom = 1;

} // namespace

void Demo4Player::Update() {
    const Input& input = Input::Instance();
    if (input.WentDown(DigKey))
        shovel.Dig();
    body.SetVelocity({input.Axes().x * moveSpeed, body.Velocity().y});
}

void Demo5Player::Update() {
    // Cleared before the ground test, so that `Run` gives 0 in the air.
    run = 0;
    if (!rig.characterController.Grounded())
        return;

    const Input& input = Input::Instance();
    if (input.WentDown(rig.DigKey))
        rig.animator.Play("Dig");
    rig.characterController.Move(input.Axes().x * rig.moveSpeed);
    run = std::abs(input.Axes().x);
}

void Demo5Player::StartParticleSystem() {
    rig.dirtParticleSystem.Play();
}

void Demo5Player::StopParticleSystem() {
    rig.dirtParticleSystem.Stop();
}

void Demo7Player::Update() {
    const Input& input = Input::Instance();
    if (const Camera* camera = Camera::Main())
        GetNode().SetPosition(camera->ScreenToWorld(input.MousePosition()));

    float area = 0;
    // The click is tested first, so `Dig` runs only in the frame of the press.
    if (!input.WentDown(engine::MouseButton::Left) || !shovel.Dig(area))
        return;
    engine::Log::Info("diggedArea : {}", area);
    if (area > dustlessArea) {
        particleSystem.SetEmissionRate(area * particleRatePerArea);
        particleSystem.Play();
    }
}

void CameraMovement::Update() {
    const Input& input = Input::Instance();
    engine::Node& node = GetNode();
    // Normalized, because axes of (1, 1) would otherwise move the node about 1.41 times as fast as
    // one axis alone.
    node.SetPosition(node.Position() + engine::Normalized(input.Axes()) * Speed * engine::Time::Delta());
    // At size 1.5, one positive notch would give 0.5, which is raised to 1. Nothing limits the
    // size upward.
    if (Camera* camera = Camera::Main())
        camera->orthographicSize = std::max(closestZoom, camera->orthographicSize - input.WheelNotches().y);
}

} // namespace Mirthwell::Gorsefield
