/*
 * Keeps a mesh with its bounds in the node's space and draws one sub-mesh for each material.
 * `SetMesh` refreshes the bounds, which `DrawSubMesh` uses to skip a mesh that is out of sight.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/bounds.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

MeshRenderer::MeshRenderer(std::vector<Material> materials, Sorting sorting)
    : Drawable(sorting), materials(std::move(materials)) {}

void MeshRenderer::SetMesh(Mesh newMesh) {
    mesh = std::move(newMesh);
    // Growing from `Rect{}` would pull that box into the bounds, so it serves only a mesh without
    // vertices.
    localBounds = mesh.vertices.empty() ? Rect{} : emptyBounds;
    for (const Vertex& vertex : mesh.vertices)
        localBounds = localBounds.Including(vertex.position);
}

Rect MeshRenderer::Bounds() const {
    return BoundsOf(localBounds, GetNode().LocalToWorld());
}

void MeshRenderer::Draw(Painter& painter) const {
    for (int index = 0; index < PassCount(); ++index)
        DrawSubMesh(painter, index);
}

int MeshRenderer::PassCount() const {
    // Three materials and two sub-meshes give two passes, so an index fits both lists.
    return static_cast<int>(std::min(materials.size(), mesh.subMeshes.size()));
}

void MeshRenderer::DrawPass(Painter& painter, const Transform& worldToPixels, int pass) const {
    painter.SetTransform(worldToPixels * GetNode().LocalToWorld());
    DrawSubMesh(painter, pass);
}

void MeshRenderer::DrawSubMesh(Painter& painter, int index) const {
    if (painter.IsVisible(localBounds))
        painter.DrawRepeating(materials[index].picture, materials[index].tileSize, mesh.vertices,
                              mesh.subMeshes[index]);
}

} // namespace engine
