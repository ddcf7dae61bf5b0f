#pragma once

#include "engine/core/maths.h"
#include "engine/core/single_instance.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class ContactTracker;
class RigidBody;
class Solver;
struct Touch;

/// One bit for each collision layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~0u;

constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

struct CastHit {
    Collider* collider;
    /// On the collider's surface, with the outward normal there.
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// The physical world. Polygons are solid; casts and overlap queries pass through triggers.
class Physics : public SingleInstance<Physics> {
public:
    Physics();
    ~Physics();

    void SetGravity(Vec2 gravity);
    /// At first every layer meets every other. Holds for triggers too.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    /// Lasts until it is taken back or either collider is destroyed.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    /// The nearest hit. `distance` may be `infinity`. A cast that starts in overlap is a hit at distance 0,
    /// with the nearest surface point.
    std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = allLayers);
    std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      LayerMask mask = allLayers);
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = allLayers);

    /// One step, then the queued contact and trigger notifications. From the engine.
    void Step(float seconds);

    /// Whether the two are on different bodies, on layers that meet, and do not ignore each other.
    bool CanMeet(const Collider& a, const Collider& b) const;

private:
    friend class Collider;
    friend class RigidBody;

    static bool IsSolid(const Collider& collider, LayerMask mask = allLayers);

    void FreeBuriedBodies(std::vector<Touch>& touches);
    Collider* GroundAt(Vec2 point, const Collider& seeker) const;
    Vec2 FreePlaceNear(Vec2 place, const Collider& seeker) const;
    void FindTriggerOverlaps(std::vector<Touch>& touches) const;

    /// The active ones, in the order in which they became so.
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::uint64_t lastSpell = 0;
    std::array<LayerMask, 32> layersMet;

    std::unique_ptr<Solver> solver;
    std::unique_ptr<ContactTracker> contacts;
};

} // namespace engine
