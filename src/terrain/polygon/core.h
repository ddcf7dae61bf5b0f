#pragma once

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "terrain/polygon/polygons.h"

#include <unordered_map>

namespace Mirthwell::Dll::Trov {

class Terrain2D;

/// The registry of terrain pieces. It hands a dig to every piece that the shovel may touch.
class Core : public engine::Component, public engine::SingleInstance<Core> {
public:
    /// With `useCollection`, a piece can also be dug by its node.
    explicit Core(bool useCollection = false) : useCollection(useCollection) {}

    /// The scene's registry; makes one when there is none.
    static Core& Instance();

    void AddTerrain(Terrain2D& terrain);
    /// Replaces all registered pieces.
    void AddTerrains(const std::vector<Terrain2D*>& pieces);
    void RemoveTerrain(Terrain2D& terrain);
    /// Forgets the pieces that were destroyed.
    void RefreashTerrains();
    void ClearTerrainData();
    const std::vector<engine::Ref<Terrain2D>>& Terrains() const { return terrains; }

    /// Digs a world-space polygon of either winding out of all pieces, and returns the area removed.
    float Dig(Polygon shovelPositions);
    /// Digs one piece alone.
    void Dig(Polygon shovelPositions, const engine::Node& groundObject);

private:
    bool useCollection;
    std::vector<engine::Ref<Terrain2D>> terrains;
    std::unordered_map<const engine::Node*, engine::Ref<Terrain2D>> terrainCollection;
};

} // namespace Mirthwell::Dll::Trov
