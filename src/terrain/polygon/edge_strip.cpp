/*
 * Turns an outline's ribs into a textured band of quads. Each step from one rib to the next adds a
 * pair of vertices and two triangles. A new starting pair is laid only where u begins to follow
 * something else, so the quads within a run share vertices.
 */
#include "terrain/polygon/edge_strip.h"

#include "engine/render/mesh_renderer.h"
#include "terrain/polygon/strip_ribs.h"

namespace Mirthwell::Dll::Trov {
namespace {

/// What u follows over one run of the strip.
enum class Measure { Trail, X, Y };

Measure MeasureFor(UVMappingMethod method, Vec2 segment) {
    if (method == UVMappingMethod::Trail)
        return Measure::Trail;
    // Equal extents count as flat: (3, 3) follows x.
    const bool isSteep = std::abs(segment.y) > std::abs(segment.x);
    return method == UVMappingMethod::CubeProjection && isSteep ? Measure::Y : Measure::X;
}

} // namespace

void AddEdges(engine::Mesh& mesh, const Polygon& outline, const EdgeStrip& strip) {
    // The defaults 0.5 and 0.2 give 0.45 outside the outline and 0.05 inside.
    const float outside = strip.edgesWidth / 2 + strip.edgesOffset;
    const float inside = strip.edgesWidth - outside;
    const std::vector<Rib> ribs = LayRibs(outline, outside, inside);
    std::vector<std::uint32_t>& triangles = mesh.subMeshes.emplace_back();

    float trail = 0;
    const auto addPair = [&](const Rib& rib, Measure measure) {
        const auto uAt = [&](float lead) {
            const Vec2 place = rib.point + rib.ahead * lead;
            const float length = measure == Measure::Trail ? trail + lead
                                 : measure == Measure::X   ? place.x
                                                           : place.y;
            return length * strip.edgesUAxisScale;
        };
        mesh.vertices.push_back({rib.outer, {uAt(0), 1}});
        // A rib cut off at depth 0.03 of 0.05 ends at v = 0.04 instead of 0, so the texture is
        // cropped there and not squeezed.
        mesh.vertices.push_back({rib.inner, {uAt(rib.lead), (inside - rib.depth) / strip.edgesWidth}});
    };

    Measure run{};
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const Rib& from = ribs[i];
        const Rib& to = ribs[(i + 1) % ribs.size()];
        // Two runs share their boundary, each with vertices of its own.
        const bool turnsOnTheSpot = i > 0 && to.point == from.point;
        const Measure measure =
            turnsOnTheSpot ? run : MeasureFor(strip.edgesUVMapping, to.point - from.point);
        if (i == 0 || measure != run)
            addPair(from, measure);
        run = measure;
        trail += engine::Distance(from.point, to.point);
        // The last step lays the first rib again, because its trail is now the whole length and no
        // longer 0.
        addPair(to, measure);

        const auto base = static_cast<std::uint32_t>(mesh.vertices.size()) - 4;
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
}

} // namespace Mirthwell::Dll::Trov
