#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace engine {

struct Mesh {
    std::vector<Vertex> vertices;
    /// Triangle indices, one list for each material.
    std::vector<std::vector<std::uint32_t>> subMeshes;
};

/// A repeating picture; without one, the vertex colours alone.
struct Material {
    Picture picture;
    /// How large one repeat is in the world, which decides how finely it is rasterised.
    Vec2 tileSize{1, 1};
};

/// Draws each sub-mesh with its material, in order.
class MeshRenderer : public Drawable {
public:
    MeshRenderer(std::vector<Material> materials, Sorting sorting);

    const Mesh& GetMesh() const { return mesh; }
    void SetMesh(Mesh newMesh);
    /// In world space.
    Rect Bounds() const;

    void Draw(Painter& painter) const override;
    int PassCount() const override;
    void DrawPass(Painter& painter, const Transform& worldToPixels, int pass) const override;

    std::vector<Material> materials;

private:
    void DrawSubMesh(Painter& painter, int index) const;

    Mesh mesh;
    Rect localBounds;
};

} // namespace engine
