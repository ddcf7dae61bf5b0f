/*
 * Geometry of one shape, either a circle or a closed outline whose last point joins the first. It
 * answers whether a point is inside, whether two shapes overlap, which surface point is nearest,
 * and where a moving circle first meets the surface. Outlines must run counter-clockwise, since
 * outward normals are derived from the direction of each edge. Queries try the bounding box first
 * and look at edges only when that cannot settle the answer.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Nearer to the surface than this, rounding decides the direction to it.
constexpr float onSurface = 1e-3f;

// Right of the edge's direction, which is outside when the outline runs counter-clockwise: a
// bottom edge along (1,0) gives (0,-1).
Vec2 OutwardNormal(Vec2 edge) {
    return Normalized({edge.y, -edge.x});
}

Vec2 NearestOnEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // Clamping keeps the foot between the ends. An edge of no length would divide by zero, so the
    // caller skips those.
    return from + edge * Clamp01(Dot(point - from, edge) / SquaredLength(edge));
}

/// How far a ray from outside goes before it enters a circle; infinity when it never does.
float DistanceToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    // Lengths along and across the path, which holds only for a unit direction. With the center 5
    // ahead and 3 aside and a radius of 5, the ray enters at 5 - 4 = 1.
    const float ahead = Dot(center - origin, direction);
    const float aside = Cross(direction, center - origin);
    if (ahead < 0 || std::abs(aside) > radius)
        return infinity;
    return std::max(0.f, ahead - std::sqrt(radius * radius - aside * aside));
}

/// How far a circle goes before it meets the front of an edge between its ends; infinity when it never does.
float DistanceToFace(Vec2 origin, float radius, Vec2 direction, Vec2 from, Vec2 to) {
    const Vec2 normal = OutwardNormal(to - from);
    const float closingSpeed = -Dot(direction, normal);
    const float height = Dot(origin - from, normal);
    // Edges met from behind or moved along do not count, so a path that starts inside an outline
    // does not hit its walls.
    if (closingSpeed <= 0 || height < 0)
        return infinity;
    // The circle touches when its center is one radius above the edge: from height 3 with radius 1
    // and closing speed 0.5 that takes (3 - 1) / 0.5 = 4.
    const float distance = std::max(0.f, (height - radius) / closingSpeed);
    // The slack keeps a ray from slipping through the joint of two edges.
    constexpr float slack = 1e-4f;
    const float along = Dot(origin + direction * distance - from, to - from) / SquaredLength(to - from);
    return along >= -slack && along <= 1 + slack ? distance : infinity;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each segment must have the other's ends strictly on opposite sides; segments that only touch
    // at an end, or lie on one line, do not cross.
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

} // namespace

Shape::Shape(Vec2 center, float radius) : radius(radius), bounds(Rect{center, center}.Grown(radius)) {}

Shape::Shape(std::vector<Vec2> outline) : points(std::move(outline)) {
    if (!points.empty())
        bounds = {points[0], points[0]};
    for (const Vec2& point : points)
        bounds = bounds.Including(point);
}

Shape Shape::Transformed(const Transform& transform) const {
    // A circle stays a circle under uneven scale and takes the larger axis: radius 1 scaled by 2
    // and 1 becomes 2.
    if (IsCircle())
        return {transform.Apply(Center()),
                radius * std::max(Length(transform.xAxis), Length(transform.yAxis))};
    std::vector<Vec2> outline = points;
    for (Vec2& point : outline)
        point = transform.Apply(point);
    // A mirroring transform turns the outline clockwise, which would point all normals inward;
    // reversing the points restores the order.
    const bool mirrors = Cross(transform.xAxis, transform.yAxis) < 0;
    if (mirrors)
        std::ranges::reverse(outline);
    return Shape(std::move(outline));
}

bool Shape::Contains(Vec2 point) const {
    if (IsEmpty() || !bounds.Contains(point))
        return false;
    if (IsCircle())
        return Distance(point, Center()) <= radius;
    bool inside = false;
    Vec2 from = points.back();
    for (const Vec2& to : points) {
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // Comparing both ends with the same strict test counts a corner at exactly that height
        // once where the outline passes through it, not twice.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0) == (to.y > from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty() || !bounds.Overlaps(other.bounds))
        return false;
    if (IsCircle())
        return other.NearestWithin(Center(), radius).has_value();
    // Ends after one swap, because the circle then takes the branch above.
    if (other.IsCircle())
        return other.Overlaps(*this);
    const auto holdsCornerOf = [](const Shape& outer, const Shape& inner) {
        return std::ranges::any_of(inner.points, [&](Vec2 corner) { return outer.Contains(corner); });
    };
    // Corners find a shape that lies wholly within the other, where no edges cross. Edges find two
    // bars laid as a plus, where neither holds a corner of the other.
    return holdsCornerOf(*this, other) || holdsCornerOf(other, *this) || EdgesCross(other);
}

bool Shape::EdgesCross(const Shape& other) const {
    Vec2 from = points.back();
    for (const Vec2& to : points) {
        Vec2 otherFrom = other.points.back();
        for (const Vec2& otherTo : other.points) {
            if (SegmentsCross(from, to, otherFrom, otherTo))
                return true;
            otherFrom = otherTo;
        }
        from = to;
    }
    return false;
}

std::optional<SurfacePoint> Shape::NearestWithin(Vec2 point, float reach) const {
    if (IsEmpty() || !bounds.Grown(reach).Contains(point))
        return std::nullopt;
    if (IsCircle()) {
        const float fromCenter = Distance(point, Center());
        if (fromCenter > radius + reach)
            return std::nullopt;
        // At the center every direction is equally near, so up is chosen instead of dividing by
        // almost zero.
        const Vec2 normal = fromCenter > onSurface ? (point - Center()) / fromCenter : Vec2{0, 1};
        return SurfacePoint{Center() + normal * radius, normal, fromCenter - radius};
    }

    const bool inside = Contains(point);
    // From inside, the surface counts at any depth; `reach` limits only points outside.
    float best = inside ? infinity : reach;
    std::optional<SurfacePoint> nearest;
    Vec2 previous = points.back();
    for (const Vec2& to : points) {
        const Vec2 from = std::exchange(previous, to);
        // The edge's box, grown by the best distance so far, rules out far edges before the
        // costlier foot is computed.
        if (!Rect{from, from}.Including(to).Grown(best).Contains(point) || SquaredLength(to - from) == 0)
            continue;
        const Vec2 foot = NearestOnEdge(point, from, to);
        const float distance = Distance(point, foot);
        if (distance > best)
            continue;
        best = distance;
        const float signedDistance = inside ? -distance : distance;
        // Inside, the way from foot to point leads inward, and dividing by the negative distance
        // turns it outward: a point 0.5 below a top edge gives (0,-0.5) / -0.5 = (0,1).
        const Vec2 normal = distance > onSurface ? (point - foot) / signedDistance : OutwardNormal(to - from);
        nearest = SurfacePoint{foot, normal, signedDistance};
    }
    return nearest;
}

std::optional<SurfacePoint> Shape::Sweep(Vec2 origin, float reach, Vec2 direction, float maxDistance) const {
    const Vec2 toCenter = Center() - origin;
    // Treats the shape as a circle around its bounds, widened by `reach`, and gives up early when
    // the path passes it by, leads away from it or ends short of it. `direction` must have length
    // 1.
    const float extent = Length(bounds.Size()) / 2 + reach;
    const float ahead = Dot(toCenter, direction);
    if (IsEmpty() || std::abs(Cross(direction, toCenter)) > extent || ahead < -extent ||
        ahead - extent > maxDistance)
        return std::nullopt;

    std::optional<SurfacePoint> first;
    const auto isFirst = [&](float distance) {
        // The first hit may lie exactly at `maxDistance`; later ones must be strictly nearer than
        // the best so far.
        return distance < infinity && (first ? distance < first->distance : distance <= maxDistance);
    };
    const auto meetCircle = [&](Vec2 center, float circleRadius) {
        // A moving circle meets a resting one where its center would enter a circle with the sum
        // of both radii.
        const float distance = DistanceToCircle(origin, direction, center, circleRadius + reach);
        if (!isFirst(distance))
            return;
        const Vec2 normal = Normalized(origin + direction * distance - center);
        first = SurfacePoint{center + normal * circleRadius, normal, distance};
    };
    if (IsCircle()) {
        meetCircle(Center(), radius);
        return first;
    }

    Vec2 from = points.back();
    // Signed distance of a corner from the line of the path, handed on from edge to edge so that
    // it is computed once for each corner. With reach 0.5, an edge whose ends lie at 0.6 and 2 is
    // skipped.
    float fromSide = Cross(direction, from - origin);
    for (const Vec2& to : points) {
        const float toSide = Cross(direction, to - origin);
        // Most edges lie wholly to one side of the path.
        if (std::min(fromSide, toSide) <= reach && std::max(fromSide, toSide) >= -reach) {
            if (const float distance = DistanceToFace(origin, reach, direction, from, to);
                isFirst(distance)) {
                const Vec2 normal = OutwardNormal(to - from);
                // The center stops one `reach` off the edge, so stepping back along the normal
                // gives the point of contact.
                first = SurfacePoint{origin + direction * distance - normal * reach, normal, distance};
            }
            // A corner is a circle of radius 0, and each is the end of just one edge, so testing
            // `to` covers them all. A corner within reach of the path never has its edge skipped
            // above. A bare ray needs no corners, as the slack at the joints is enough.
            if (reach > 0)
                meetCircle(to, 0);
        }
        from = to;
        fromSide = toSide;
    }
    return first;
}

} // namespace engine
