/*
 * Keeps a list of terrain pieces, with an optional index by node, and turns shovel outlines into
 * digs. Both digs first make the outline clockwise, the winding that `TryGetShapes` asks for in
 * its second polygon. The general dig then drops dead entries and passes the outline to the
 * diggable pieces whose bounds it reaches.
 */
#include "terrain/polygon/core.h"

#include "engine/scene/node.h"
#include "terrain/polygon/terrain_2d.h"

namespace Mirthwell::Dll::Trov {

Core& Core::Instance() {
    // A registry made here has `useCollection` off, so digging by node finds nothing in it.
    Core* core = FindInstance();
    return core ? *core : engine::SceneRoot().AddChild("Terrains Manager").Add<Core>();
}

void Core::AddTerrain(Terrain2D& terrain) {
    terrains.emplace_back(&terrain);
    if (!useCollection)
        return;
    // A dead entry may be left from an earlier node at the same address.
    if (engine::Ref<Terrain2D>& entry = terrainCollection[&terrain.GetNode()]; !entry)
        entry = &terrain;
}

void Core::AddTerrains(const std::vector<Terrain2D*>& pieces) {
    ClearTerrainData();
    for (Terrain2D* piece : pieces)
        AddTerrain(*piece);
}

void Core::RemoveTerrain(Terrain2D& terrain) {
    std::erase(terrains, &terrain);
    terrainCollection.erase(&terrain.GetNode());
}

void Core::RefreashTerrains() {
    std::erase_if(terrains, [](const auto& terrain) { return !terrain; });
    std::erase_if(terrainCollection, [](const auto& entry) { return !entry.second; });
}

void Core::ClearTerrainData() {
    terrains.clear();
    terrainCollection.clear();
}

float Core::Dig(Polygon shovelPositions) {
    if (!Polygons::IsClockwise(shovelPositions))
        Polygons::Reverse(shovelPositions);
    Polygons::Randomize(shovelPositions);
    // Taken after the random shrink, so that the box belongs to the outline that is really dug.
    const engine::Rect reach = Polygons::GetBounds(shovelPositions);

    RefreashTerrains();
    float diggedArea = 0;
    // A copy, because a piece that is dug away leaves the list.
    for (const engine::Ref<Terrain2D>& terrain : std::vector(terrains))
        if (terrain && terrain->CanBeDug() && terrain->MeshBounds().Overlaps(reach))
            diggedArea += terrain->Dig(shovelPositions);
    return diggedArea;
}

void Core::Dig(Polygon shovelPositions, const engine::Node& groundObject) {
    // Without `useCollection` the map stays empty and this returns without digging.
    const auto entry = terrainCollection.find(&groundObject);
    if (entry == terrainCollection.end() || !entry->second)
        return;
    if (!Polygons::IsClockwise(shovelPositions))
        Polygons::Reverse(shovelPositions);
    entry->second->Dig(shovelPositions);
}

} // namespace Mirthwell::Dll::Trov
