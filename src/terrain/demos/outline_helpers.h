#pragma once

#include "engine/scene/node.h"
#include "terrain/polygon/terrain_2d.h"

// A level designer's tools, which give a piece of ground a regular outline.
namespace Mirthwell::Gorsefield {

class OutlineHelper : public engine::Component {
public:
    /// The piece on the helper's own node, unless another is set.
    engine::Ref<Terrain2D> terrain = GetNode().Get<Terrain2D>();
};

class RoundGroundHelper : public OutlineHelper {
public:
    RoundGroundHelper(int segments, float radius) : segments(segments), radius(radius) {}

    void CreateCircle() { terrain->CreateCircle(radius, segments); }

    int segments;
    float radius;
};

class TerrainCubeHelper : public OutlineHelper {
public:
    explicit TerrainCubeHelper(float distance) : distance(distance) {}

    void CreateCube() { terrain->CreateCube(distance); }

    /// From the square's centre to each side.
    float distance;
};

} // namespace Mirthwell::Gorsefield
