/*
 * Walks round a shrinking copy of the outline, cutting off one corner at a time as a triangle
 * until two points are left. A parallel list keeps each remaining point's place in the original
 * outline, which is what the triangles refer to.
 */
#include "terrain/polygon/triangulator.h"

#include <algorithm>
#include <numeric>

namespace Mirthwell::Dll::Trov::Triangulator {
namespace {

bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) {
    // Strict, so a straight corner such as (0,0), (1,0), (2,0) gives 0 and is no ear.
    return engine::Cross(to - from, point - from) > 0;
}

/// A point on the triangle's boundary, such as its own corners, does not block it.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const Polygon& remaining) {
    return IsLeftOf(a, b, c) && std::ranges::none_of(remaining, [&](Vec2 point) {
               return IsLeftOf(c, a, point) && IsLeftOf(a, b, point) && IsLeftOf(b, c, point);
           });
}

} // namespace

std::vector<std::uint32_t> Triangulate(const Polygon& polygon) {
    if (polygon.size() < 3)
        return {};
    Polygon remaining = polygon;
    std::vector<std::uint32_t> indices(polygon.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto wrapped = [&](std::size_t place) { return place < remaining.size() ? place : 0; };

    std::vector<std::uint32_t> triangles;
    std::size_t v = polygon.size() - 1;
    // Two full rounds without an ear end the search.
    for (std::size_t misses = 0; remaining.size() > 2 && misses < 2 * remaining.size();) {
        const std::size_t u = wrapped(v);
        v = wrapped(u + 1);
        const std::size_t w = wrapped(v + 1);
        if (!IsEar(remaining[u], remaining[v], remaining[w], remaining)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {indices[w], indices[v], indices[u]});
        // Afterwards `v` names the next point, which becomes the following `u`; this spreads the
        // cuts instead of fanning them from one point.
        remaining.erase(remaining.begin() + v);
        indices.erase(indices.begin() + v);
        misses = 0;
    }
    triangles.resize(3 * (polygon.size() - 2));
    return triangles;
}

} // namespace Mirthwell::Dll::Trov::Triangulator
