#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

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

    BodyType Type() const { return def.type; }
    /// A body that turns static loses its motion.
    void SetType(BodyType type);

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    /// Both change the velocity at once, and do nothing to a static body.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

private:
    friend class Collider;
    friend class Physics;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    /// That of a solid disc of this mass, as large as the first solid collider.
    float Inertia() const;

    RigidBodyDef def;
    Ref<Collider> mainCollider;
    Vec2 velocity{0, 0};
    float angularVelocity = 0;
    /// As with a collider.
    std::uint64_t spell = 0;
    /// A projectile that was found inside ground stays there for the step in which it reports the hit.
    bool isLodged = false;
};

} // namespace engine
