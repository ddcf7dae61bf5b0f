/*
 * Composes the lobby's scene for one world from water, backdrop, halo, a pedestal island and
 * props, and registers one such scene for each world. The parts are placed relative to lobbyStand,
 * apart from the water and the backdrop. The water comes first because the backdrop keeps a
 * reference to its node.
 */
#include "scenes/world/league_backgrounds.h"

#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_catalog.h"
#include "scenes/world/backdrop.h"
#include "scenes/world/bands.h"
#include "scenes/world/props.h"
#include "scenes/world/water.h"
#include "terrain/polygon/edge_strip.h"
#include "terrain/polygon/triangulator.h"

namespace game {
namespace {

namespace Trov = Mirthwell::Dll::Trov;

// The lobby's camera is close, so the ground and the waves are drawn finer than in a match.
constexpr float islandScale = 0.65f;
// Multiplies with islandScale, so the edge picture ends up at 0.85 * 0.65 = 0.5525 of its world
// size.
constexpr float edgeScale = 0.85f;
constexpr float waterScale = 0.5f;
constexpr float waterLevel = -4.1f;
constexpr Vec2 haloOffset{0, 1.3f};
constexpr float propSink = 0.04f;
/// How far the edge strip reaches beyond the outline.
constexpr float edgeOverhang = 0.17f;

void BuildPedestal(Node& parent, const World& world) {
    const Trov::Polygon outline =
        engine::Data::Load("data/worlds.json")["lobbyIsland"].List(&engine::Data::Point);
    const Vec2 fillSize = WorldSize(world.fill);
    const Vec2 edgeSize = WorldSize(world.edge) * edgeScale;

    engine::Mesh mesh;
    // Dividing by the picture's size makes the fill repeat at that size, counted from the
    // outline's origin.
    for (const Vec2& point : outline)
        mesh.vertices.push_back({point, point / fillSize, {}});
    mesh.subMeshes.push_back(Trov::Triangulator::Triangulate(outline));
    // The offset places the strip's middle: a strip 1 high gets 0.17 - 0.5 = -0.33, so its outer
    // rim lies 0.17 beyond the outline.
    Trov::AddEdges(mesh, outline,
                   {.edgesWidth = edgeSize.y,
                    .edgesOffset = edgeOverhang - edgeSize.y / 2,
                    .edgesUAxisScale = 1 / edgeSize.x});

    // In the order of the mesh's parts: the fill, then the edge.
    const std::vector<engine::Material> materials{{world.fill, fillSize}, {world.edge, edgeSize}};
    Node& island = parent.AddChild("island").SetLocalPosition(lobbyStand).SetLocalScale(islandScale);
    island.Add<engine::MeshRenderer>(materials, engine::Sorting{sorting::ground}).SetMesh(std::move(mesh));
}

} // namespace

void BuildLeagueBackground(Node& root, const World& world) {
    Node& water = BuildWater(root, world.water, waterLevel).SetLocalScale(waterScale);
    root.AddChild("backdrop").Add<Backdrop>(world, water);
    root.AddChild("halo")
        .SetLocalPosition(lobbyStand + haloOffset)
        .Add<engine::SpriteRenderer>("worlds/shared/halo", engine::Sorting{sorting::farScenery});

    BuildPedestal(root, world);
    // Props hang from the root, so islandScale does not touch them: the outline's x = 2 lies under
    // a prop at x = 1.3.
    for (const LobbyProp& prop : world.lobbyProps) {
        Node& node = root.AddChild("prop");
        node.SetLocalPosition(lobbyStand + Vec2{prop.x, -propSink}).SetLocalScale(prop.scale);
        AddStandingSprite(node, prop.picture);
    }
}

// Keys follow the order of LoadWorlds, so reordering the worlds changes which one a key builds.
// Each builder captures its own copy of the world, since it runs after this loop has ended.
void RegisterLeagueBackgrounds(engine::AssetCatalog& catalog) {
    int league = 0;
    for (const World& world : LoadWorlds())
        catalog.Register(fmt::format("LeagueBG{}", league++),
                         [world](Node& instance) { BuildLeagueBackground(instance, world); });
}

} // namespace game
