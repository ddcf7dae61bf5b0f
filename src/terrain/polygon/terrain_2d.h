#pragma once

#include "engine/render/mesh_renderer.h"
#include "terrain/polygon/edge_strip.h"

#include <functional>

namespace engine {
class PolygonCollider;
}

namespace Mirthwell::Dll::Trov {

/// One piece of diggable ground: an outline, with the mesh (face and edge strip) and the collider that it
/// adds to its node and keeps in step. Both stand from construction on; digs reach it once it has started.
class Terrain2D : public engine::Component {
public:
    struct Settings {
        bool canBeDug = true;
        engine::Material face;
        engine::Material edge;
        engine::Sorting sorting;
        EdgeStrip strip;
        float UVScale = 1;
        /// A piece with less world area than this is removed.
        float minArea = 0.5f;
        /// The shortest edge that is worth keeping after a dig; 0 takes it from the first outline.
        float minEdgeLength = 0;
        /// Gives a piece that has split off the other components of this one's node.
        std::function<void(Terrain2D& copy)> equipCopy;
    };

    /// `positions` runs counter-clockwise, in local space.
    Terrain2D(Polygon positions, Settings settings);

    void Start() override;

    /// Cuts out a clockwise world-space polygon and returns the world area removed. Parts that split off
    /// become copies of this piece; when too little is left, its node is destroyed.
    float Dig(const Polygon& shovelPolygon);

    /// Both replace the outline by one round the node's world position.
    void CreateCube(float distance);
    void CreateCircle(float radius, int segments);

    void UpdateMesh();
    void UpdateCollider();
    /// Both of the above, unless the outline has no inside.
    void Refresh();

    const Polygon& Positions() const { return positions; }
    /// In world units.
    float Area() const { return area; }
    bool CanBeDug() const { return settings.canBeDug; }
    engine::Rect MeshBounds() const { return meshRenderer.Bounds(); }
    engine::PolygonCollider& Collider() const { return polygonCollider; }

private:
    void Reshape(Polygon outline);
    void Measure();
    float WorldAreaOf(const Polygon& outline) const;
    void SplitOff(Polygon outline);
    void Vanish();

    Polygon positions;
    Settings settings;
    engine::MeshRenderer& meshRenderer;
    engine::PolygonCollider& polygonCollider;
    float area = 0;
};

} // namespace Mirthwell::Dll::Trov

namespace Mirthwell::Gorsefield {
using Dll::Trov::Terrain2D;
}
