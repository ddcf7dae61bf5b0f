/*
 * Keeps the lists of active colliders and bodies, answers casts and overlap queries from the
 * colliders' own shapes, and runs the physics step. A step frees bodies buried in ground, lets the
 * solver advance, looks for trigger overlaps and then reports, all through one list of touches.
 * Layer masks and ignore lists decide which pairs may meet. Colliders and bodies enter and leave
 * the lists themselves when they are enabled and disabled.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/solver.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

Physics::Physics() : solver(std::make_unique<Solver>(*this)), contacts(std::make_unique<ContactTracker>()) {
    layersMet.fill(allLayers);
}

Physics::~Physics() = default;

void Physics::SetGravity(Vec2 gravity) {
    solver->SetGravity(gravity);
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Stored in both directions, so that `CanMeet` need only read the mask of its first collider.
    // Parting layers 2 and 5 clears bit 5 for layer 2 and bit 2 for layer 5.
    for (const auto& [layer, other] : {std::pair{layerA, layerB}, {layerB, layerA}}) {
        LayerMask& met = layersMet.at(layer);
        met = collide ? met | MaskOf(other) : met & ~MaskOf(other);
    }
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    const auto note = [ignore](Collider& collider, Collider& other) {
        // Removing the old entry first keeps a repeated call from adding duplicates, and clears
        // out references to destroyed colliders on the way.
        std::erase_if(collider.ignored,
                      [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
        if (ignore)
            collider.ignored.emplace_back(&other);
    };
    note(a, b);
    note(b, a);
}

// Two colliders without any body may meet; only a shared, existing body rules a pair out. One
// ignore list is enough, as `IgnoreCollision` writes both.
bool Physics::CanMeet(const Collider& a, const Collider& b) const {
    return (layersMet[a.GetNode().Layer()] & MaskOf(b.GetNode().Layer())) && &a != &b &&
           !(a.body && a.body == b.body) &&
           std::ranges::none_of(a.ignored, [&](const Ref<Collider>& entry) { return entry == &b; });
}

bool Physics::IsSolid(const Collider& collider, LayerMask mask) {
    return (mask & MaskOf(collider.GetNode().Layer())) && !collider.IsTrigger() && collider.IsInWorld();
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return CircleCast(origin, 0, direction, distance, mask);
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                           LayerMask mask) {
    // First pass: shapes that the circle overlaps where it starts. Distances are negative inside a
    // shape, so the deepest overlap wins, -0.3 before 0.1, and the hit is still reported at
    // distance 0.
    std::optional<CastHit> hit;
    float nearest = infinity;
    for (Collider* collider : colliders) {
        if (!IsSolid(*collider, mask))
            continue;
        const auto surface = collider->WorldShape().NearestWithin(origin, radius);
        if (surface && surface->distance < nearest) {
            nearest = surface->distance;
            hit = CastHit{collider, surface->point, surface->normal, 0};
        }
    }

    direction = Normalized(direction);
    if (hit || direction == Vec2{0, 0})
        return hit;
    for (Collider* collider : colliders) {
        if (!IsSolid(*collider, mask))
            continue;
        if (const auto surface = collider->WorldShape().Sweep(origin, radius, direction, distance)) {
            // Each hit shortens the cast for the colliders that follow, so the last one accepted
            // is the nearest. After hits at 8 and then 5, a surface at 6 is out of reach.
            distance = surface->distance;
            hit = CastHit{collider, surface->point, surface->normal, distance};
        }
    }
    return hit;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    for (Collider* collider : colliders)
        if (IsSolid(*collider, mask) && collider->WorldShape().NearestWithin(center, radius))
            found.push_back(collider);
    return found;
}

void Physics::Step(float seconds) {
    // The touches hold plain pointers, so the handlers, which may destroy colliders, run only in
    // the last call. Buried bodies are freed before the solver moves anything, and triggers are
    // tested where it left the bodies.
    std::vector<Touch> touches;
    FreeBuriedBodies(touches);
    solver->Advance(bodies, colliders, seconds, touches);
    FindTriggerOverlaps(touches);
    contacts->Report(touches);
}

/// To Box2D an outline is a hollow, one-sided chain; this is what makes it solid.
void Physics::FreeBuriedBodies(std::vector<Touch>& touches) {
    std::vector<RigidBody*> newlyLodged;
    for (Collider* collider : colliders) {
        RigidBody* body = collider->Body();
        if (!body || body->Type() != BodyType::Dynamic || !IsSolid(*collider))
            continue;
        const Rect bounds = collider->Bounds();
        Collider* ground = GroundAt(bounds.Center(), *collider);
        // Reach 0 is enough: from inside a shape the nearest surface is found at whatever depth.
        const auto surface = ground ? ground->WorldShape().NearestWithin(bounds.Center(), 0) : std::nullopt;
        if (!surface)
            continue;

        // A projectile is left in place for one step, to report its hit as an impact. If it is
        // still buried in the next step, `isLodged` is set and it is pushed out like other bodies.
        const bool lodges = body->def.isBullet && !body->isLodged;
        touches.push_back({ground, collider, surface->point, surface->normal, lodges});
        if (lodges) {
            newlyLodged.push_back(body);
        } else {
            // Half the longer side clears the surface in whichever direction the normal points: a
            // 2 by 1 box has its center put 1 away from the surface.
            const float clearance = std::max(bounds.Size().x, bounds.Size().y) / 2;
            const Vec2 place = FreePlaceNear(surface->point + surface->normal * clearance, *collider);
            // Moves the node by the shift of the collider's center, because the collider need not
            // be centered on its node.
            body->GetNode().SetPosition(body->GetNode().Position() + place - bounds.Center());
        }
    }
    // Written after the loop, so that all colliders of one body are judged by the flag of the step
    // before. This also clears the flag of bodies that lodged in that step.
    for (RigidBody* body : bodies)
        body->isLodged = std::ranges::count(newlyLodged, body) > 0;
}

Collider* Physics::GroundAt(Vec2 point, const Collider& seeker) const {
    // Circles do not count as ground. Where several pieces hold the point, the one enabled first
    // is returned.
    for (Collider* collider : colliders)
        if (!collider->localShape.IsCircle() && collider->WorldShape().Contains(point) &&
            IsSolid(*collider) && CanMeet(seeker, *collider))
            return collider;
    return nullptr;
}

/// Where pieces of ground overlap, the way out of one may lead into the next: then search in widening rings.
Vec2 Physics::FreePlaceNear(Vec2 place, const Collider& seeker) const {
    // Ring 0 is the place itself; the last ring lies 199 * 0.25 = 49.75 away. Spoke 0 points
    // straight up, so within a ring the way up is tried first.
    constexpr int rings = 200;
    constexpr float ringSpacing = 0.25f;
    constexpr int spokes = 16;
    for (int ring = 0; ring < rings; ++ring)
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const Vec2 candidate = place + Rotated({0, ring * ringSpacing}, spoke * 360.f / spokes);
            if (!GroundAt(candidate, seeker))
                return candidate;
        }
    // Nothing free within the rings: the body goes to the first place even though that lies in
    // ground.
    return place;
}

/// Box2D's sensors report nothing between two static bodies, and a vehicle on the ground is one.
void Physics::FindTriggerOverlaps(std::vector<Touch>& touches) const {
    for (Collider* trigger : colliders) {
        if (!trigger->IsTrigger() || !trigger->IsInWorld())
            continue;
        const Shape& area = trigger->WorldShape();
        for (Collider* other : colliders)
            if (CanMeet(*trigger, *other) && other->IsInWorld() && area.Overlaps(other->WorldShape()))
                touches.push_back({trigger, other});
    }
}

} // namespace engine
