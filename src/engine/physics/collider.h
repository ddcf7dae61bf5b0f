#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Collider;
class RigidBody;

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
    Rect Bounds() const { return WorldShape().Bounds(); }
    const Shape& WorldShape() const;

    bool IsTrigger() const { return def.isTrigger; }
    /// Null for a collider that stands alone.
    RigidBody* Body() const;

    Event<const Collision&> onCollisionEnter;
    Event<Collider&> onCollisionExit;
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

protected:
    Collider(const ColliderDef& def, Shape shape);

    const Shape& LocalShape() const { return localShape; }
    void SetShape(Shape shape);

private:
    friend class ContactTracker;
    friend class Physics;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    bool IsInWorld() const;

    ColliderDef def;
    Ref<RigidBody> body;
    std::vector<Ref<Collider>> ignored;
    /// Names one spell of being active, so that a pooled object comes back without a past. 0 while inactive.
    std::uint64_t spell = 0;

    Shape localShape;
    int shapeVersion = 0;
    mutable Shape worldShape;
    /// The transform from which `worldShape` was made.
    mutable std::optional<Transform> placement;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, const ColliderDef& def = {}, Vec2 offset = {0, 0});

    float Radius() const { return LocalShape().Radius(); }
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size, const ColliderDef& def = {}, Vec2 offset = {0, 0});

    Vec2 Size() const { return LocalShape().Bounds().Size(); }
    Vec2 Offset() const { return LocalShape().Center(); }
};

/// A solid outline of any shape, for static ground.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(const ColliderDef& def = {});

    /// Counter-clockwise, in local space, exactly as given.
    const std::vector<Vec2>& Path() const { return LocalShape().Points(); }
    void SetPath(std::vector<Vec2> points);
};

} // namespace engine
