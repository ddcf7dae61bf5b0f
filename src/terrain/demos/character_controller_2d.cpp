/*
 * Keeps a list of the ground colliders that the feet touch, fed by collision events, and steers
 * the body's horizontal speed. Walking does not consult the list, so a caller that wants to walk
 * only on the ground must ask `Grounded` first.
 */
#include "terrain/demos/character_controller_2d.h"

#include "contracts/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace Mirthwell::Gorsefield {

CharacterController2D::CharacterController2D(engine::RigidBody& body, engine::Collider& feet) : body(body) {
    feet.onCollisionEnter.Subscribe(*this, [this](const engine::Collision& collision) {
        if (collision.other.GetNode().Layer() == game::layers::ground)
            touchedGround.emplace_back(&collision.other);
    });
    feet.onCollisionExit.Subscribe(*this, [this](engine::Collider& other) {
        std::erase_if(touchedGround, [&](const auto& piece) { return !piece || piece == &other; });
    });
}

bool CharacterController2D::Grounded() const {
    // References to destroyed colliders can stay in the list until the next exit event, and do not
    // count as ground.
    return std::ranges::any_of(touchedGround, [](const auto& piece) { return bool(piece); });
}

void CharacterController2D::Move(float move) {
    const engine::Vec2 velocity = body.Velocity();
    // The target repeats the present vertical speed, so that a fall is not eased toward 0.
    body.SetVelocity(engine::SmoothDamp(velocity, {move, velocity.y}, acceleration, MovementSmoothing,
                                        engine::Time::Delta()));
    if (FacingRight ? move < 0 : move > 0)
        Flip();
}

void CharacterController2D::Flip() {
    FacingRight = !FacingRight;
    GetNode().SetLocalScale(GetNode().LocalScale() * engine::Vec2{-1, 1});
}

} // namespace Mirthwell::Gorsefield
