#pragma once

#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "terrain/polygon/shovel.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigidBody;
} // namespace engine

// Three ways to drive a shovel, and a camera to watch them with.
namespace Mirthwell::Gorsefield {

class CharacterController2D;

/// Walks with the horizontal keys, and digs at once when its key is pressed.
class Demo4Player : public engine::Component {
public:
    Demo4Player(Shovel& shovel, engine::RigidBody& body, engine::Key digKey, float moveSpeed)
        : shovel(shovel), body(body), DigKey(digKey), moveSpeed(moveSpeed) {}

    void Update() override;

private:
    Shovel& shovel;
    engine::RigidBody& body;
    engine::Key DigKey;
    float moveSpeed;
};

/// Obeys the keys only while it stands on the ground. Its key plays the animation "Dig", whose key frames do
/// the digging.
class Demo5Player : public engine::Component {
public:
    struct Rig {
        Shovel& shovel;
        engine::ParticleSystem& dirtParticleSystem;
        CharacterController2D& characterController;
        engine::Animator& animator;
        engine::Key DigKey;
        float moveSpeed;
    };

    explicit Demo5Player(const Rig& rig) : rig(rig) {}

    void Update() override;

    // For the animation.
    void Dig() { rig.shovel.Dig(); }
    void StartParticleSystem();
    void StopParticleSystem();
    /// From 0 when it stands to 1 when it runs.
    float Run() const { return run; }

private:
    Rig rig;
    float run = 0;
};

/// Follows the mouse and digs at a click, with as much flying dirt as it took away.
class Demo7Player : public engine::Component {
public:
    Demo7Player(Shovel& shovel, engine::ParticleSystem& particleSystem)
        : shovel(shovel), particleSystem(particleSystem) {}

    void Update() override;

private:
    Shovel& shovel;
    engine::ParticleSystem& particleSystem;
};

/// Moves its node with the keys, and zooms the main camera with the wheel.
class CameraMovement : public engine::Component {
public:
    explicit CameraMovement(float speed) : Speed(speed) {}

    void Update() override;

    float Speed;
};

} // namespace Mirthwell::Gorsefield
