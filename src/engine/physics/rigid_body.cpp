/*
 * Holds a body's motion and its place in the list of `Physics` while it is enabled. Impulses are
 * turned into changes of velocity and go through the setters, which ignore static bodies, so they
 * need no check of their own.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace engine {

RigidBody::RigidBody(const RigidBodyDef& def) : def(def) {}

RigidBody::~RigidBody() {
    if (spell != 0)
        RigidBody::OnDisable();
}

void RigidBody::SetType(BodyType type) {
    def.type = type;
    if (type == BodyType::Static) {
        // Cleared here because the setters refuse a static body; one that turns dynamic again
        // starts from rest.
        velocity = {0, 0};
        angularVelocity = 0;
    }
}

void RigidBody::SetVelocity(Vec2 value) {
    if (def.type == BodyType::Dynamic)
        velocity = value;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (def.type == BodyType::Dynamic && !def.fixedRotation)
        angularVelocity = degreesPerSecond;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    SetVelocity(velocity + impulse / def.mass);
}

void RigidBody::AddAngularImpulse(float impulse) {
    // Impulse over inertia is in radians a second, the field in degrees: with mass 2 and radius 1
    // the inertia is 1, and an impulse of 1 adds about 57.3 degrees a second.
    SetAngularVelocity(angularVelocity + impulse / Inertia() / degreesToRadians);
}

float RigidBody::Inertia() const {
    constexpr float smallestRadius = 0.05f;
    float radius = 1;
    if (mainCollider) {
        const Shape& shape = mainCollider->WorldShape();
        // Half the diagonal of the world bounds, so 2.5 for a 3 by 4 box. With no main collider
        // the radius is 1.
        radius = shape.IsCircle() ? shape.Radius() : Length(shape.Bounds().Size()) / 2;
    }
    // Keeps the inertia from reaching zero for an empty or tiny shape, as it is a divisor above.
    radius = std::max(radius, smallestRadius);
    return def.mass * radius * radius / 2;
}

void RigidBody::OnEnable() {
    Physics& physics = Physics::Instance();
    spell = ++physics.lastSpell;
    physics.bodies.push_back(this);
}

void RigidBody::OnDisable() {
    spell = 0;
    isLodged = false;
    std::erase(Physics::Instance().bodies, this);
}

} // namespace engine
