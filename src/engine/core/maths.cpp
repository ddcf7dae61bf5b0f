/*
 * Works out the longer pieces of plane geometry: one step of a damped spring, whose velocity the
 * caller keeps between calls, and the building and inverting of affine maps.
 */
#include "engine/core/maths.h"

#include <algorithm>

namespace engine {

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    // The exact solution of x'' = -2 w x' - w^2 x is (x0 + (v0 + w x0) t) e^(-w t).
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + omega * offset) * deltaTime;
    const Vec2 newOffset = (offset + drift) * decay;
    // The step crossed the target, so it ends there at rest: offset 1, velocity -10, omega 2 and
    // deltaTime 1 would give about -0.95.
    if (Dot(offset, newOffset) < 0) {
        velocity = {0, 0};
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + newOffset;
}

Transform Transform::Of(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : DirectionOf(rotation);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Transform Transform::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Scale 2 with origin (6, 0) inverts to scale 0.5 with origin (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace engine
