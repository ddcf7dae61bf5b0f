/*
 * Measures, tests and reshapes closed outlines. Area and winding both come from the sign and size
 * of one shoelace sum. The inside test counts edge crossings and then rules out the boundary with
 * the exact tests of `Lines`, which also finds self-crossings. Shrinking works in place on the
 * points, while `Normalize` builds a thinner outline and falls back to the given one when too
 * little is left.
 */
#include "terrain/polygon/polygons.h"

#include "engine/core/random.h"
#include "terrain/polygon/lines.h"

#include <algorithm>

namespace Mirthwell::Dll::Trov::Polygons {
namespace {

constexpr float boundsMargin = 0.1f;
constexpr float largestRandomShrink = 0.05f;
constexpr float shortestEdgeShare = 0.95f;
/// Two edges whose directions agree better than this make no corner.
constexpr float straightCosine = 0.99f;
constexpr float leastCornerDistance = 0.01f;

/// Calls `visit(from, to)` for every edge, the closing one first.
template <typename Visit>
void ForEachEdge(const Polygon& polygon, Visit visit) {
    // Three points give the edges 2-0, 0-1 and 1-2. For an empty outline `from` wraps round, but
    // the loop ends before using it.
    for (std::size_t from = polygon.size() - 1, to = 0; to < polygon.size(); from = to++)
        visit(polygon[from], polygon[to]);
}

/// Twice the area. In double precision every product is exact, so an outline without an inside gives 0.
double Shoelace(const Polygon& polygon) {
    // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, positive because it runs
    // counter-clockwise.
    double sum = 0;
    ForEachEdge(polygon, [&](Vec2 from, Vec2 to) { sum += double{from.x} * to.y - double{to.x} * from.y; });
    return sum;
}

bool IsCorner(Vec2 in, Vec2 out, float leastSize) {
    // The absolute value makes a sharp reversal count as straight too. The sizes are compared as
    // squares: edges of 0.3 and 0.4 pass for any `leastSize` below 0.5.
    return std::abs(engine::Dot(engine::Normalized(in), engine::Normalized(out))) < straightCosine &&
           engine::SquaredLength(in) + engine::SquaredLength(out) > leastSize * leastSize;
}

} // namespace

Polygon Regular(float radius, int segments) {
    Polygon polygon;
    // Four segments land on 45, 135, 225 and 315 degrees.
    for (int k = 0; k < segments; ++k)
        polygon.push_back(radius * engine::DirectionOf(360.f / segments * (k + 0.5f)));
    return polygon;
}

Polygon Transformed(Polygon polygon, const engine::Transform& transform) {
    for (Vec2& point : polygon)
        point = transform.Apply(point);
    return polygon;
}

float GetArea(const Polygon& polygon) {
    return static_cast<float>(Shoelace(polygon) / 2);
}

bool IsClockwise(const Polygon& polygon) {
    return Shoelace(polygon) < 0;
}

Vec2 GetCenter(const Polygon& polygon) {
    Vec2 sum{0, 0};
    for (const Vec2& point : polygon)
        sum += point;
    return polygon.empty() ? sum : sum / static_cast<float>(polygon.size());
}

engine::Rect GetBounds(const Polygon& polygon) {
    // Starting from the first point keeps the origin from being drawn into the box.
    engine::Rect bounds = polygon.empty() ? engine::Rect{} : engine::Rect{polygon[0], polygon[0]};
    for (const Vec2& point : polygon)
        bounds = bounds.Including(point);
    return bounds.Grown(boundsMargin);
}

float GetMinimumEdgeLength(const Polygon& polygon) {
    float shortest = engine::infinity;
    ForEachEdge(polygon, [&](Vec2 from, Vec2 to) {
        // Repeated points are skipped, as one of them would bring the result down to 0.
        if (from != to)
            shortest = std::min(shortest, engine::Distance(from, to));
    });
    return shortest * shortestEdgeShare;
}

void Reverse(Polygon& polygon) {
    std::ranges::reverse(polygon);
}

void Shrink(Polygon& polygon, float distance) {
    // Taken before any point moves, so that all head for the same place.
    const Vec2 center = GetCenter(polygon);
    for (Vec2& point : polygon)
        point += engine::Normalized(center - point) * distance;
}

void Randomize(Polygon& polygon) {
    Shrink(polygon, engine::Random().Float(0, largestRandomShrink));
}

bool IsPointInsidePolygon(Vec2 point, const Polygon& polygon) {
    bool inside = false;
    ForEachEdge(polygon, [&](Vec2 from, Vec2 to) {
        // One end counts as above only when strictly higher, so a level corner on a rising side
        // flips the result once, not twice. Level edges never get past this, which keeps the
        // division below from dividing by 0.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x - to.x < (from.x - to.x) * (point.y - to.y) / (from.y - to.y))
            inside = !inside;
    });
    return inside && !IsPointOverlapPolygon(point, polygon);
}

bool IsPointOverlapPolygon(Vec2 point, const Polygon& polygon) {
    bool overlaps = false;
    ForEachEdge(polygon,
                [&](Vec2 from, Vec2 to) { overlaps |= Lines::IsPointOverlapLine(point, from, to, 0); });
    return overlaps;
}

bool IsPolygonInsidePolygon(const Polygon& inner, const Polygon& outer) {
    // Only the points are tested, not the edges between them; an empty `inner` gives true.
    return std::ranges::all_of(inner, [&](Vec2 point) { return IsPointInsidePolygon(point, outer); });
}

bool CrossesItself(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    const std::vector<engine::Rect> bounds = Lines::EdgeBounds(polygon);
    Lines::Meeting meeting;
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbours share a point, and the last edge is a neighbour of the first.
        const std::size_t end = i == 0 ? count - 1 : count;
        // Each pair comes up once, and `i + 1` needs no wrapping because `j` lies beyond it. A
        // triangle has no pairs to test.
        for (std::size_t j = i + 2; j < end; ++j) {
            if (!bounds[i].Overlaps(bounds[j]))
                continue;
            if (Lines::Intersection(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count],
                                    meeting))
                return true;
        }
    }
    return false;
}

Polygon Normalize(const Polygon& polygon, float minD, float dis) {
    const std::size_t count = polygon.size();
    Polygon kept;
    // Point 0 is judged last, against the last point kept, so the closing gap is thinned as well.
    for (std::size_t i = 1; i <= count; ++i) {
        const Vec2 point = polygon[i % count];
        // Until something is kept, distances are measured from point 0, although it may be dropped
        // itself.
        const float gap = engine::Distance(point, kept.empty() ? polygon[0] : kept.back());
        if (gap > minD || (gap > leastCornerDistance &&
                           IsCorner(point - polygon[i - 1], polygon[(i + 1) % count] - point, dis)))
            kept.push_back(point);
    }
    return kept.size() < 2 ? polygon : kept;
}

} // namespace Mirthwell::Dll::Trov::Polygons
