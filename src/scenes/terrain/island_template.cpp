/*
 * Turns an outline and two pictures into an island, and sets up the registry and the shovel for
 * digging. BuildIsland brings the outline into one winding, lets Terrain2D make the piece, and
 * adds a Ground that works on the piece's collider. Pieces that split off later get their own
 * Ground through a callback in the settings. Islands and lone edge strips share the same strip
 * calculation, so their edges match.
 */
#include "scenes/terrain/island_template.h"

#include "contracts/layers.h"
#include "engine/core/data.h"
#include "terrain/polygon/terrain_2d.h"

namespace game {
namespace {

namespace Trov = Mirthwell::Dll::Trov;
using Mirthwell::Gorsefield::Shovel;
using Mirthwell::Gorsefield::Terrain2D;

engine::Data TerrainData() {
    return engine::Data::Load("data/terrain.json");
}

// The tile size is the picture's size in world units, so a picture repeats at its natural size. An
// empty picture gives a default material.
engine::Material MaterialOf(Picture picture) {
    return picture ? engine::Material{picture, picture.Size() / Picture::pixelsPerUnit} : engine::Material{};
}

// "edgeOverhang" says how far the strip reaches beyond the outline, whereas the offset is that of
// its middle line. A strip 0.5 wide with an overhang of 0.1 gets 0.1 - 0.25 = -0.15, so its middle
// lies 0.15 inside. A picture 2 units long gives a U scale of 0.5 and repeats every 2 units.
Trov::EdgeStrip StripOf(const engine::Material& edge, const engine::Data& piece) {
    return {.edgesWidth = edge.tileSize.y,
            .edgesOffset = piece["edgeOverhang"].Positive().Float() - edge.tileSize.y / 2,
            .edgesUAxisScale = 1 / edge.tileSize.x,
            .edgesUVMapping = piece["edgeMapping"].Enum<Trov::UVMappingMethod>()};
}

Terrain2D::Settings PieceSettings(const IslandDef& def) {
    const engine::Data data = TerrainData()["piece"];
    const engine::Material face = MaterialOf(def.fill);
    const engine::Material edge = MaterialOf(def.edge);
    // The callback keeps its own copy of the ground settings, since a piece may split long after
    // `def` is gone.
    return {
        .canBeDug = def.canBeDug,
        .face = face,
        .edge = edge,
        .sorting = {sorting::ground},
        .strip = StripOf(edge, data),
        .UVScale = 1 / face.tileSize.x,
        .minArea = data["minArea"].Positive().Float(),
        .minEdgeLength = data["minEdgeLength"].Positive().Float(),
        .equipCopy =
            [ground = def.ground](Terrain2D& copy) { copy.GetNode().Add<Ground>(copy.Collider(), ground); },
    };
}

} // namespace

Ground::Settings DefaultGroundSettings() {
    const engine::Data data = TerrainData()["ground"];
    return {.step = data["step"].Positive().Float(),
            .spawnDistance = data["spawnDistance"].Positive().Float(),
            .spawnOffset = data["spawnOffset"].Float(),
            .waterDistance = data["waterDistance"].Float(),
            .dotUpLimiter = data["dotUpLimiter"].Float()};
}

Ground& BuildIsland(Node& parent, const IslandDef& def) {
    // The definition is const, so the outline is copied before it is turned. A clockwise one is
    // reversed, which puts the ground on the left of the outline as the edge strip needs it.
    Trov::Polygon outline = def.outline;
    if (Trov::Polygons::IsClockwise(outline))
        Trov::Polygons::Reverse(outline);

    Node& node = parent.AddChild("island");
    node.SetLayer(layers::ground);
    Terrain2D& piece = node.Add<Terrain2D>(std::move(outline), PieceSettings(def));
    // The callback in the settings serves only the copies, so the first piece gets its Ground
    // here.
    return node.Add<Ground>(piece.Collider(), def.ground);
}

// Unlike BuildIsland, this takes the outline as it stands and does not correct its winding.
void BuildEdgeStrip(Node& parent, const std::vector<Vec2>& outline, Picture edge) {
    const engine::Material material = MaterialOf(edge);
    engine::Mesh mesh;
    Trov::AddEdges(mesh, outline, StripOf(material, TerrainData()["piece"]));
    parent.AddChild("edge_strip")
        .Add<engine::MeshRenderer>(std::vector{material}, engine::Sorting{sorting::ground, 1})
        .SetMesh(std::move(mesh));
}

Digging BuildDigging(Node& parent) {
    Trov::Core& core = parent.AddChild("terrain_core").Add<Trov::Core>();
    Node& node = parent.AddChild("shovel");
    // The shovel comes first because the behaviour on the same node works through it.
    Shovel& shovel = node.Add<Shovel>(TerrainData()["shovelSegments"].Int());
    return {core, node.Add<ShovelBehaviour>(shovel)};
}

} // namespace game
