/*
 * Steps rigid bodies through a Box2D world that is kept in line with the components. Advance
 * mirrors bodies first and colliders second, because a collider looks up its body's mirror. It
 * then drops whatever neither pass marked, sets the masses, steps the world and copies the motion
 * back. During the step Box2D calls PreSolve, which filters pairs, appends touches and notes where
 * projectiles struck. Mirrors outlive a step, so only what has changed is rebuilt.
 */
#include "engine/physics/solver.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// Box2D aborts on chain points that are closer than 0.005.
constexpr float weldDistance = 0.02f;
/// A static body that is moved by more than this in one step has been put somewhere else, not driven there.
constexpr float longestStride = 1;
/// A projectile that closes in more slowly than this is resting or rolling.
constexpr float slowestImpact = 1;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

// Compares the summed squares of all differences with 0.000001. An origin shift of 0.0005 gives
// 0.00000025 and counts as alike; one of 0.002 gives 0.000004 and does not. The slack absorbs
// rounding, which would otherwise have fixtures rebuilt at every step.
bool AreAlike(const Transform& a, const Transform& b) {
    constexpr float tolerance = 1e-3f;
    return SquaredLength(a.origin - b.origin) + SquaredLength(a.xAxis - b.xAxis) +
               SquaredLength(a.yAxis - b.yAxis) <
           tolerance * tolerance;
}

// Measures from the last point kept, not the last one seen: of points at x = 0, 0.015 and 0.03 the
// middle one goes, and 0.03 stays. The second loop does the same across the seam where the outline
// closes. Fewer than three points may remain.
std::vector<b2Vec2> Welded(const std::vector<Vec2>& outline) {
    std::vector<b2Vec2> welded;
    for (const Vec2& point : outline)
        if (welded.empty() || Distance(point, FromBox2D(welded.back())) > weldDistance)
            welded.push_back(ToBox2D(point));
    while (welded.size() > 1 && b2Distance(welded.back(), welded.front()) <= weldDistance)
        welded.pop_back();
    return welded;
}

/// Null when the shape is too small for Box2D.
b2Fixture* CreateFixture(b2Body& body, b2FixtureDef def, const Shape& shape, bool isBox) {
    const auto create = [&](const b2Shape& made) {
        // CreateFixture clones the shape, so one that lives on the caller's stack is enough.
        def.shape = &made;
        return body.CreateFixture(&def);
    };
    if (shape.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(shape.Center());
        circle.m_radius = shape.Radius();
        return create(circle);
    }
    const std::vector<b2Vec2> points = Welded(shape.Points());
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return nullptr;
    // A box becomes a solid convex polygon. Other outlines may be concave, which a single polygon
    // cannot be, so they become a closed chain of edges.
    if (isBox) {
        b2PolygonShape box;
        box.Set(points.data(), count);
        return create(box);
    }
    b2ChainShape chain;
    chain.CreateLoop(points.data(), count);
    return create(chain);
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

} // namespace

Solver::Solver(const Physics& physics) : physics(physics) {
    world.SetContactListener(this);
    // With so few bodies sleep saves nothing, and a ball must notice when its ground is moved or dug away.
    world.SetAllowSleeping(false);
}

void Solver::SetGravity(Vec2 gravity) {
    world.SetGravity(ToBox2D(gravity));
}

void Solver::Advance(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
                     float seconds, std::vector<Touch>& touches) {
    for (const RigidBody* body : bodies)
        if (!body->isLodged)
            Mirror(*body, seconds);
    for (Collider* collider : colliders)
        if (!collider->IsTrigger() && collider->IsInWorld() && !(collider->body && collider->body->isLodged))
            Mirror(*collider);
    // Has to follow both passes: a collider that changed owners has its old fixture destroyed
    // through the old body, which must still exist then.
    DropUnused();

    // Box2D forgets a body's mass whenever its type or its fixtures change.
    for (const RigidBody* body : bodies)
        if (body->Type() == BodyType::Dynamic && !body->isLodged) {
            // The centre of mass is the body's origin, wherever its colliders lie.
            const b2MassData mass{body->def.mass, {0, 0}, body->Inertia()};
            bodyMirrors.at(body->spell).body->SetMassData(&mass);
        }

    stepTouches = &touches;
    world.Step(seconds, velocityIterations, positionIterations);

    for (RigidBody* body : bodies)
        if (body->Type() == BodyType::Dynamic && !body->isLodged)
            CopyBack(*body);
}

// Finds or creates the Box2D body and marks it as in use. The pose is compared exactly with the
// one last agreed on, so only a node that was moved from outside the solver is teleported. A new
// body has Box2D's default static type, which a collider without a rigid body keeps.
Solver::BodyMirror& Solver::MirrorOf(std::uint64_t spell, const Node& node) {
    BodyMirror& mirror = bodyMirrors[spell];
    const Vec2 position = node.Position();
    const float rotation = node.Rotation();
    if (!mirror.body) {
        b2BodyDef def;
        def.position = ToBox2D(position);
        def.angle = rotation * degreesToRadians;
        mirror.body = world.CreateBody(&def);
    } else if (position != mirror.position || rotation != mirror.rotation) {
        mirror.body->SetTransform(ToBox2D(position), rotation * degreesToRadians);
    }
    mirror.position = position;
    mirror.rotation = rotation;
    mirror.isInUse = true;
    return mirror;
}

void Solver::Mirror(const RigidBody& source, float seconds) {
    // Must be read before MirrorOf, which overwrites the last agreed position.
    const auto known = bodyMirrors.find(source.spell);
    const Vec2 stride =
        known == bodyMirrors.end() ? Vec2{0, 0} : source.GetNode().Position() - known->second.position;
    const BodyMirror& mirror = MirrorOf(source.spell, source.GetNode());
    b2Body& body = *mirror.body;

    if (source.Type() == BodyType::Static) {
        // It covers its last stride during the step, so that what it runs into is given its speed.
        const bool isDriven = stride != Vec2{0, 0} && Length(stride) <= longestStride;
        // Example: a stride of 0.1 in a step of 0.02 s sets the body back by 0.1 and gives it a
        // speed of 5, so the step ends where the node already is. A stride of 3 exceeds the limit,
        // so the body starts at its new place with no speed.
        body.SetType(b2_kinematicBody);
        if (isDriven)
            body.SetTransform(ToBox2D(mirror.position - stride), body.GetAngle());
        body.SetLinearVelocity(ToBox2D(isDriven ? stride / seconds : Vec2{0, 0}));
        body.SetAngularVelocity(0);
        return;
    }
    body.SetType(b2_dynamicBody);
    body.SetBullet(source.def.isBullet);
    body.SetFixedRotation(source.def.fixedRotation);
    body.SetGravityScale(source.def.gravityScale);
    body.SetLinearDamping(source.def.linearDrag);
    body.SetAngularDamping(source.def.angularDrag);
    body.SetLinearVelocity(ToBox2D(source.velocity));
    body.SetAngularVelocity(source.angularVelocity * degreesToRadians);
}

void Solver::Mirror(Collider& collider) {
    const Node& node = collider.GetNode();
    const BodyMirror& owner =
        collider.body ? bodyMirrors.at(collider.body->spell) : MirrorOf(collider.spell, node);
    // The collider's pose relative to its body. It stays the same while both move together, so a
    // moving body keeps its fixtures.
    const Transform toBody = Transform::Of(owner.position, owner.rotation).Inverse() * node.LocalToWorld();

    FixtureMirror& mirror = fixtureMirrors[collider.spell];
    mirror.isInUse = true;
    // Comparing owners by address works because a std::map never moves its entries.
    if (mirror.owner == &owner && mirror.shapeVersion == collider.shapeVersion &&
        AreAlike(mirror.toBody, toBody))
        return;
    if (mirror.fixture)
        mirror.fixture->GetBody()->DestroyFixture(mirror.fixture);

    b2FixtureDef def;
    def.friction = collider.def.friction;
    def.restitution = collider.def.bounciness;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    const bool isBox = dynamic_cast<const BoxCollider*>(&collider) != nullptr;
    // May be null for a tiny shape. The version and pose are recorded all the same, so creation is
    // not tried again until one of them changes.
    mirror.fixture = CreateFixture(*owner.body, def, collider.localShape.Transformed(toBody), isBox);
    mirror.owner = &owner;
    mirror.toBody = toBody;
    mirror.shapeVersion = collider.shapeVersion;
}

void Solver::DropUnused() {
    for (auto entry = fixtureMirrors.begin(); entry != fixtureMirrors.end();) {
        FixtureMirror& mirror = entry->second;
        // Reads the mark and clears it for the next step in one go.
        const bool stays = std::exchange(mirror.isInUse, false);
        if (!stays && mirror.fixture)
            mirror.fixture->GetBody()->DestroyFixture(mirror.fixture);
        entry = stays ? std::next(entry) : fixtureMirrors.erase(entry);
    }
    // Bodies go after fixtures, since destroying a body also destroys its fixtures and would leave
    // their mirrors with dangling pointers.
    for (auto entry = bodyMirrors.begin(); entry != bodyMirrors.end();) {
        BodyMirror& mirror = entry->second;
        const bool stays = std::exchange(mirror.isInUse, false);
        if (!stays)
            world.DestroyBody(mirror.body);
        entry = stays ? std::next(entry) : bodyMirrors.erase(entry);
    }
}

void Solver::CopyBack(RigidBody& target) {
    BodyMirror& mirror = bodyMirrors.at(target.spell);
    const b2Body& body = *mirror.body;
    target.velocity = FromBox2D(body.GetLinearVelocity());
    target.angularVelocity = body.GetAngularVelocity() / degreesToRadians;

    Node& node = target.GetNode();
    node.SetPosition(FromBox2D(body.GetPosition()));
    if (!target.def.fixedRotation)
        node.SetRotation(body.GetAngle() / degreesToRadians);
    // Read back from the node rather than from Box2D, so that rounding in the node's transform
    // does not look like a move to MirrorOf. The impact position is set after this on purpose: the
    // node then differs from the mirror, and the next step puts the body back where it struck.
    mirror.position = node.Position();
    mirror.rotation = node.Rotation();

    // Box2D lets a projectile skid on for the rest of the step; it has to go off where it struck.
    if (const auto impact = std::exchange(mirror.impactPosition, std::nullopt))
        node.SetPosition(*impact);
}

// Called by Box2D for a touching pair before the contact is solved, so the velocities are still
// those of the approach. Disabling a contact lasts for this step only.
void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    // Asked at every touch instead of through Box2D's cached filter, so a change of layer counts at once.
    if (!physics.CanMeet(a, b)) {
        contact->SetEnabled(false);
        return;
    }

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Touch touch{&a, &b, FromBox2D(manifold.points[0]), FromBox2D(manifold.normal)};

    // The normal points from A to B, so a positive product means that they approach. If A flies at
    // 5 straight at a resting B the result is 5, an impact; if it slides along B the result is 0.
    // Only a projectile's first impact position in a step is kept.
    const b2Vec2 closing = contact->GetFixtureA()->GetBody()->GetLinearVelocity() -
                           contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    if (b2Dot(closing, manifold.normal) > slowestImpact)
        for (const RigidBody* body : {a.Body(), b.Body()})
            if (body && body->def.isBullet) {
                touch.isImpact = true;
                BodyMirror& mirror = bodyMirrors.at(body->spell);
                if (!mirror.impactPosition)
                    mirror.impactPosition = FromBox2D(mirror.body->GetPosition());
            }
    stepTouches->push_back(touch);
}

} // namespace engine
