#pragma once

#include "engine/physics/contact_tracker.h"

#include <box2d/box2d.h>

#include <map>

namespace engine {

class Physics;

/// Moves the dynamic bodies with Box2D. The components hold all state: before each step Box2D's world is made
/// to mirror them, and afterwards the new motion is copied back. So game code never meets a locked world or
/// a dangling fixture, and what is inactive costs nothing.
class Solver : private b2ContactListener {
public:
    explicit Solver(const Physics& physics);

    void SetGravity(Vec2 gravity);
    /// Appends every touch of the step to `touches`.
    void Advance(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
                 float seconds, std::vector<Touch>& touches);

private:
    /// Of a rigid body, or of a collider that stands alone.
    struct BodyMirror {
        b2Body* body = nullptr;
        /// The node's pose when the two last agreed.
        Vec2 position;
        float rotation = 0;
        /// Where a projectile was when it ran into something in this step.
        std::optional<Vec2> impactPosition;
        bool isInUse = false;
    };

    struct FixtureMirror {
        b2Fixture* fixture = nullptr;
        const BodyMirror* owner = nullptr;
        Transform toBody;
        int shapeVersion = 0;
        bool isInUse = false;
    };

    BodyMirror& MirrorOf(std::uint64_t spell, const Node& node);
    void Mirror(const RigidBody& body, float seconds);
    void Mirror(Collider& collider);
    void DropUnused();
    void CopyBack(RigidBody& body);

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    const Physics& physics;
    b2World world{b2Vec2(0, -9.81f)};
    /// By spell.
    std::map<std::uint64_t, BodyMirror> bodyMirrors;
    std::map<std::uint64_t, FixtureMirror> fixtureMirrors;
    std::vector<Touch>* stepTouches = nullptr;
};

} // namespace engine
