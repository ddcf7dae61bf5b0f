#pragma once

#include "terrain/polygon/polygons.h"

namespace engine {
struct Mesh;
}

namespace Mirthwell::Dll::Trov {

/// What the strip's u coordinate follows.
enum class UVMappingMethod {
    /// The running length of the outline.
    Trail,
    XProjection,
    /// x where the outline is flat and y where it is steep.
    CubeProjection,
};

struct EdgeStrip {
    float edgesWidth = 0.5f;
    /// How far the strip's middle line lies outside the outline.
    float edgesOffset = 0.2f;
    float edgesUAxisScale = 1;
    UVMappingMethod edgesUVMapping = UVMappingMethod::Trail;
};

/// Adds the strip along a counter-clockwise outline as a new sub-mesh. Its vertices come in pairs, outer then
/// inner; v is 1 on the outer border and 0 on the inner one. Where the ground is too thin for the whole strip
/// it is cut off halfway to the other side, so it never overlaps itself or sticks out behind.
void AddEdges(engine::Mesh& mesh, const Polygon& outline, const EdgeStrip& strip);

} // namespace Mirthwell::Dll::Trov
