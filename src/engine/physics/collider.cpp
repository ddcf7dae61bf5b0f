/*
 * Gives each collider a local shape, a world-space copy that is made on demand, and a place in the
 * list of `Physics` while it is enabled. The body is looked up once, on construction, from the
 * node upward. Enabling draws a fresh spell number, by which contacts tell one active period from
 * the next.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

RigidBody* BodyAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (RigidBody* body = above->Get<RigidBody>())
            return body;
    return nullptr;
}

// Counter-clockwise from the lower left, as outward normals need: a 2 by 1 box at the origin gives
// (0,0), (2,0), (2,1), (0,1).
Shape ShapeOf(const Rect& box) {
    return Shape({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
}

} // namespace

Collider::Collider(const ColliderDef& def, Shape shape)
    : def(def), body(BodyAbove(GetNode())), localShape(std::move(shape)) {
    // The first solid collider sets the size from which the body's inertia is computed; triggers
    // never do.
    if (body && !body->mainCollider && !def.isTrigger)
        body->mainCollider = this;
}

Collider::~Collider() {
    if (spell != 0)
        Collider::OnDisable();
}

// Rebuilds only when the node's transform differs from the cached one. The reference is to the
// cache itself, so a later call after a move changes what it shows.
const Shape& Collider::WorldShape() const {
    const Transform& now = GetNode().LocalToWorld();
    if (!placement || placement->origin != now.origin || placement->xAxis != now.xAxis ||
        placement->yAxis != now.yAxis) {
        worldShape = localShape.Transformed(now);
        placement = now;
    }
    return worldShape;
}

RigidBody* Collider::Body() const {
    return body.Get();
}

void Collider::SetShape(Shape shape) {
    localShape = std::move(shape);
    // Without this the old world shape would stay in use until the node moved.
    placement.reset();
    ++shapeVersion;
}

void Collider::OnEnable() {
    Physics& physics = Physics::Instance();
    // Counting up before use keeps 0 free to mean inactive. Bodies draw from the same counter.
    spell = ++physics.lastSpell;
    physics.colliders.push_back(this);
}

void Collider::OnDisable() {
    spell = 0;
    std::erase(Physics::Instance().colliders, this);
}

bool Collider::IsInWorld() const {
    const RigidBody* owner = Body();
    return IsActive() && (!owner || owner->IsActive());
}

CircleCollider::CircleCollider(float radius, const ColliderDef& def, Vec2 offset)
    : Collider(def, Shape(offset, radius)) {}

BoxCollider::BoxCollider(Vec2 size, const ColliderDef& def, Vec2 offset)
    : Collider(def, ShapeOf(Rect::Around(offset, size))) {}

PolygonCollider::PolygonCollider(const ColliderDef& def) : Collider(def, Shape()) {}

void PolygonCollider::SetPath(std::vector<Vec2> points) {
    SetShape(Shape(std::move(points)));
}

} // namespace engine
