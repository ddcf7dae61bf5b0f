#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

enum class BodyType { Static, Dynamic };

struct RigidBodyDef {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    /// Continuous collision, for projectiles.
    bool isBullet = false;
};

/// Lets physics move a node. Colliders added afterwards to the node or below it belong to this body. The
/// node stays the authority: move it, and the body follows. While inactive the body is out of the world.
class RigidBody : public Component {
public:
    explicit RigidBody(const RigidBodyDef& def = {});
    ~RigidBody() override;

    BodyType Type() const;
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Both change the velocity at once, and do nothing to a static body.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);
};

} // namespace engine
