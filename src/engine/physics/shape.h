#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <vector>

namespace engine {

struct SurfacePoint {
    Vec2 point;
    /// Outward. Round a corner it turns smoothly with the place from which the surface was sought.
    Vec2 normal;
    float distance;
};

/// A solid circle or outline, with the exact geometry behind casts, overlaps and triggers.
class Shape {
public:
    /// Nothing at all.
    Shape() = default;
    Shape(Vec2 center, float radius);
    /// Counter-clockwise. It may be concave, and need not be clean.
    explicit Shape(std::vector<Vec2> outline);

    bool IsCircle() const { return radius > 0; }
    bool IsEmpty() const { return !IsCircle() && points.size() < 3; }
    float Radius() const { return radius; }
    const std::vector<Vec2>& Points() const { return points; }
    const Rect& Bounds() const { return bounds; }
    Vec2 Center() const { return bounds.Center(); }

    /// A circle stays one, and takes the larger scale.
    Shape Transformed(const Transform& transform) const;

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// When a circle of radius `reach` there overlaps the shape: the surface point nearest to its centre. The
    /// distance is negative from inside.
    std::optional<SurfacePoint> NearestWithin(Vec2 point, float reach) const;
    /// Where a circle that starts clear of the shape first meets it, and how far it has moved by then.
    /// `direction` has length 1.
    std::optional<SurfacePoint> Sweep(Vec2 origin, float reach, Vec2 direction, float maxDistance) const;

private:
    bool EdgesCross(const Shape& other) const;

    std::vector<Vec2> points;
    float radius = 0;
    Rect bounds;
};

} // namespace engine
