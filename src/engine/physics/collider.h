#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Collider;

struct Collision {
    Collider& other;
    Vec2 point;
    /// Out of the other collider's surface.
    Vec2 normal;
};

struct ColliderDef {
    /// Reports overlaps instead of colliding, also between static bodies.
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
};

/// A shape on its node's layer. Without a `RigidBody` on its node or above, it is static. Its events are
/// raised after the physics step, on both sides of a contact.
class Collider : public Component {
public:
    ~Collider() override;

    /// In world space.
    Rect Bounds() const;

    Event<const Collision&> onCollisionEnter;
    Event<Collider&> onCollisionExit;
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

protected:
    explicit Collider(const ColliderDef& def);
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, const ColliderDef& def = {}, Vec2 offset = {0, 0});

    float Radius() const;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size, const ColliderDef& def = {}, Vec2 offset = {0, 0});

    Vec2 Size() const;
    Vec2 Offset() const;
};

/// A solid outline of any shape, for static ground.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(const ColliderDef& def = {});

    /// Counter-clockwise, in local space, exactly as given.
    const std::vector<Vec2>& Path() const;
    void SetPath(std::vector<Vec2> points);
};

} // namespace engine
