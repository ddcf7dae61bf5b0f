#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace Mirthwell::Gorsefield {

/// Walks a body to the left and right, and mirrors its node to face the way it goes.
class CharacterController2D : public engine::Component {
public:
    CharacterController2D(engine::RigidBody& body, engine::Collider& feet);

    /// Eases the horizontal speed toward `move`; once a frame.
    void Move(float move);
    void Flip();
    /// Whether it touches anything on the ground layer.
    bool Grounded() const;

    float MovementSmoothing = 0.1f;
    bool FacingRight = true;

private:
    engine::RigidBody& body;
    /// The state of the smoothing.
    engine::Vec2 acceleration{0, 0};
    std::vector<engine::Ref<engine::Collider>> touchedGround;
};

} // namespace Mirthwell::Gorsefield
