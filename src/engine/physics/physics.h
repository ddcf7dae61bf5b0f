#pragma once

#include "engine/core/maths.h"
#include "engine/core/single_instance.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;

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
};

} // namespace engine
