/*
 * Keeps the outline of a piece of ground in its node's local space and rebuilds the mesh and
 * collider from it. A dig brings the world-space shovel into local space and subtracts it; the
 * first resulting shape stays on this node and the larger others get nodes of their own. Areas are
 * compared in world units, so the minimum means the same at different node scales. A piece joins
 * the `Core` in Start and leaves it before its node is destroyed.
 */
#include "terrain/polygon/terrain_2d.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "terrain/polygon/algorithm.h"
#include "terrain/polygon/core.h"
#include "terrain/polygon/triangulator.h"

#include <algorithm>

namespace Mirthwell::Dll::Trov {
namespace {

constexpr int subtractionTries = 5;
constexpr float smallestCornerKept = 0.5f;
/// Thinning has to leave a fresh crater all its points.
constexpr float shovelEdgeShare = 0.99f;

/// Now and then thinning pulls an outline across itself. That could be neither filled nor cut
/// again, so such an outline keeps all its points.
Polygon Thinned(const Polygon& outline, float minD) {
    const Polygon thinned = Polygons::Normalize(outline, minD, smallestCornerKept);
    // An area of 0 or less means that thinning has collapsed the outline or turned it clockwise.
    return Polygons::GetArea(thinned) <= 0 || Polygons::CrossesItself(thinned) ? outline : thinned;
}

} // namespace

Terrain2D::Terrain2D(Polygon outline, Settings pieceSettings)
    : positions(std::move(outline)), settings(std::move(pieceSettings)),
      meshRenderer(
          GetNode().Add<engine::MeshRenderer>(std::vector{settings.face, settings.edge}, settings.sorting)),
      polygonCollider(GetNode().Add<engine::PolygonCollider>()) {
    // Relies on the members' declaration order: the renderer's materials are read from `settings`,
    // which must be set first.
    Refresh();
    Measure();
}

void Terrain2D::Start() {
    Core::Instance().AddTerrain(*this);
    // The node's scale may have changed since construction, and the area depends on it.
    Measure();
}

float Terrain2D::Dig(const Polygon& shovelPolygon) {
    Polygon shovel = Polygons::Transformed(shovelPolygon, GetNode().LocalToWorld().Inverse());
    std::vector<Polygon> shapes;
    if (!Algorithm::TryGetShapes(shapes, positions, shovel, subtractionTries)) {
        // Without a cut there are two cases: the shovel covers the whole piece, or it leaves it
        // alone.
        if (!Polygons::IsPolygonInsidePolygon(positions, shovel))
            return 0;
        Vanish();
        return area;
    }
    if (shapes.empty())
        return 0;

    // The first side stands for all, as in a regular shovel. With sides of 0.2 and a setting of
    // 0.5, the limit is 0.198, just short of the crater's sides.
    const float minD = std::min(settings.minEdgeLength,
                                shovelEdgeShare * engine::Distance(shovelPolygon[0], shovelPolygon[1]));
    // What remains is subtracted from the old area: 10 cut into 6 and 3 gives 10 - 3 - 6 = 1.
    float removed = area;
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        const float shapeArea = WorldAreaOf(shapes[i]);
        removed -= shapeArea;
        if (shapeArea > settings.minArea && shapes[i].size() > 2)
            SplitOff(Thinned(shapes[i], minD));
    }

    area = WorldAreaOf(shapes[0]);
    if (area < settings.minArea || shapes[0].size() < 3) {
        Vanish();
    } else {
        positions = Thinned(shapes[0], minD);
        Refresh();
    }
    return removed - area;
}

void Terrain2D::CreateCube(float distance) {
    Reshape({{-distance, -distance}, {distance, -distance}, {distance, distance}, {-distance, distance}});
}

void Terrain2D::CreateCircle(float radius, int segments) {
    if (radius > 0 && segments >= 4)
        Reshape(Polygons::Regular(radius, segments));
}

void Terrain2D::UpdateMesh() {
    engine::Mesh mesh;
    // The outline's points come first and in order, because the triangulator's indices count from
    // its first point.
    for (const Vec2& point : positions)
        mesh.vertices.push_back({point, point * settings.UVScale});
    mesh.subMeshes.push_back(Triangulator::Triangulate(positions));
    AddEdges(mesh, positions, settings.strip);
    meshRenderer.SetMesh(std::move(mesh));
}

void Terrain2D::UpdateCollider() {
    polygonCollider.SetPath(positions);
}

void Terrain2D::Refresh() {
    if (positions.size() < 3)
        return;
    UpdateMesh();
    UpdateCollider();
}

void Terrain2D::Reshape(Polygon outline) {
    positions = Polygons::Transformed(std::move(outline), {.origin = GetNode().Position()});
    Refresh();
    Measure();
}

void Terrain2D::Measure() {
    area = WorldAreaOf(positions);
    // Split-off pieces inherit the value found here, so repeated digs don't lower it.
    if (settings.minEdgeLength == 0 && !positions.empty())
        settings.minEdgeLength = Polygons::GetMinimumEdgeLength(positions);
}

float Terrain2D::WorldAreaOf(const Polygon& outline) const {
    const Vec2 scale = GetNode().Scale();
    return Polygons::GetArea(outline) * scale.x * scale.y;
}

void Terrain2D::SplitOff(Polygon outline) {
    const engine::Node& original = GetNode();
    engine::Node& node = original.Parent()->AddChild(original.name);
    // The transform must be set before the component is added, since its constructor measures with
    // the node's scale. Sharing parent and transform lets the outline keep its local coordinates.
    node.SetLocalPosition(original.LocalPosition())
        .SetLocalRotation(original.LocalRotation())
        .SetLocalScale(original.LocalScale())
        .SetLayer(original.Layer());
    Terrain2D& copy = node.Add<Terrain2D>(std::move(outline), settings);
    if (settings.equipCopy)
        settings.equipCopy(copy);
}

void Terrain2D::Vanish() {
    Core::Instance().RemoveTerrain(*this);
    GetNode().Destroy();
}

} // namespace Mirthwell::Dll::Trov
