/*
 * Paints hills into textures, cuts them into chunks and lets the mouse dig, build and drop balls
 * on them. Both demos lay two layers over the same spot and hand them to one mouse tool: the first
 * makes the ground solid, the second adds to what is seen. They share a rehearsal that digs a
 * shaft, builds a shelf and drops balls, which shows whether the solid ground follows the changes.
 */
#include "contracts/layers.h"
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/vehicles/sprites.h"
#include "terrain/pixel/chunk_collider.h"
#include "terrain/pixel/mouse_tools.h"
#include "terrain/pixel/sprite_mask.h"

namespace demos {
namespace {

using namespace Shardfall;
using engine::MouseButton;
using engine::Texture;

constexpr int pixelsPerUnit = 20;
// At 20 pixels per unit the layer measures 40 by 22 units, so its corner at (-20, -11) centres it
// on the origin. The chunks divide it evenly, into 50 by 55 pixels.
const Vec2i layerSize{800, 440};
const Vec2i chunkCount{16, 8};
const Vec2 layerCorner{-20, -11};
constexpr float ballRadius = 0.6f;

/// The world's earth, repeated over a whole layer.
Texture PaintEarth(const World& world) {
    // Scales the picture to a whole number of units; one that covers 8 units becomes 160 pixels
    // wide. It has to cover at least one unit each way, or the remainders below would divide by
    // zero.
    const Texture tile(world.fill, Vec2i(world.fill.Size() / Picture::pixelsPerUnit) * pixelsPerUnit);
    Texture earth(layerSize);
    for (int y = 0; y < layerSize.y; ++y)
        for (int x = 0; x < layerSize.x; ++x)
            earth.SetPixel(x, y, tile.GetPixel(x % tile.Width(), y % tile.Height()));
    return earth;
}

/// Hills with the world's edge strip along their top. Above them is nothing, or more earth.
std::shared_ptr<Texture> PaintHills(const World& world, Texture earth, bool clearSky) {
    constexpr int stripOverhang = 3;
    const Texture strip(world.edge, Vec2i(world.edge.Size() * (pixelsPerUnit / Picture::pixelsPerUnit)));
    for (int x = 0; x < layerSize.x; ++x) {
        // The two waves keep the surface between 188 and 282 pixels, which is about -1.6 to 3.1 in
        // the world.
        const int surface = static_cast<int>(235 + 34 * std::sin(x * 0.011 + 2) + 13 * std::sin(x * 0.031));
        for (int y = 0; y < layerSize.y; ++y) {
            // Places the strip so that its top 3 rows rise above the surface. For a strip of 20
            // rows and a surface at 240, row 0 lies at 223 and row 19 at 242; a clear sky then
            // cuts off 240 to 242.
            const int row = y - (surface + stripOverhang - strip.Height());
            const Color over = row >= 0 && row < strip.Height() ? strip.GetPixel(x % strip.Width(), row)
                                                                : engine::colors::clear;
            // The strip's alpha sets how much of it covers the earth. Outside the strip that is 0,
            // which leaves the earth as it was.
            const Color color = Lerp(earth.GetPixel(x, y), over.WithAlpha(1), over.a);
            earth.SetPixel(x, y, clearSky && y >= surface ? engine::colors::clear : color);
        }
    }
    return std::make_shared<Texture>(std::move(earth));
}

BasicPaintableLayer& AddLayer(Node& root, std::shared_ptr<const Texture> picture, sorting::Layer order,
                              std::function<void(Node&)> chunkTemplate) {
    return root.AddChild("layer")
        .SetLocalPosition(layerCorner)
        .Add<BasicPaintableLayer>(LayerSettings{.ChunkCountX = chunkCount.x,
                                                .ChunkCountY = chunkCount.y,
                                                .chunkTemplate = std::move(chunkTemplate),
                                                .OriginalTexture = std::move(picture),
                                                .PPU = pixelsPerUnit,
                                                .filterMode = engine::FilterMode::Point,
                                                .SortingLayerID = order});
}

void MakeSolid(Node& chunk) {
    chunk.SetLayer(layers::ground);
    chunk.Add<CollidableChunk>();
    chunk.Add<QuadTreeChunkCollider>();
}

Node& BuildBall(Node& parent) {
    constexpr float lifeTime = 60;
    constexpr float pictureRadius = 1.5f;
    Node& ball = parent.AddChild("ball");
    ball.Add<engine::RigidBody>(engine::RigidBodyDef{.isBullet = true});
    ball.Add<engine::CircleCollider>(ballRadius, engine::ColliderDef{.bounciness = 0.3f});
    // The scale is 0.6 / 1.5 = 0.4, which fits the picture to the collider.
    AddSprite(ball, "picture", "football/ball", vehicleSorting)
        .GetNode()
        .SetLocalScale(ballRadius / pictureRadius);
    engine::DelayedCall(ball, lifeTime, [&ball] { ball.Destroy(); });
    return ball;
}

/// Adds the balls, which the rehearsal drops into a shaft and onto a shelf.
Rehearsal AddBalls(Node& root) {
    Node& balls = root.AddChild("balls");
    balls.Add<MouseBallSpawn>(BuildBall);
    return [&balls](Visitor& visitor) {
        // The shaft goes down at x = -6 and turns into a tunnel to the right. The shelf is built
        // at a height of 5, clear of the highest hill.
        visitor.Drag(MouseButton::Left, {-6, -1}, {-6, -4});
        visitor.Drag(MouseButton::Left, {-6, -4}, {2, -5});
        visitor.Drag(MouseButton::Right, {5, 5}, {12, 5});
        // The order matters: the checks below take the first ball as the one in the shaft and the
        // second as the one on the shelf.
        for (const Vec2& point : {Vec2{-6, 1}, Vec2{8.5f, 7}, Vec2{-6, 4}, Vec2{-12, 6}}) {
            visitor.PointAt(point);
            visitor.Press(engine::Key::B);
        }
        visitor.Wait(1.5f);
        const float inShaft = balls.Children().at(0)->Position().y;
        visitor.Expect(inShaft < -3 && inShaft > -6, "a ball falls down the shaft and stays on its floor");
        visitor.Expect(balls.Children().at(1)->Position().y > 6, "a ball lies on what was built");
    };
}

} // namespace

Rehearsal BuildPixelDemo(Node& root) {
    const Stage stage(root, LeagueType::Wood);
    const auto hills = PaintHills(stage.world, PaintEarth(stage.world), true);
    // Only the first layer gets solid chunks; the other has the same picture and no chunk
    // template.
    root.AddChild("mouse").Add<ClickAndDestroy>(&AddLayer(root, hills, sorting::ground, MakeSolid),
                                                &AddLayer(root, hills, sorting::props, {}));
    return AddBalls(root);
}

Rehearsal BuildMaskedPixelDemo(Node& root) {
    const Stage stage(root, LeagueType::Copper);
    const Texture earth = PaintEarth(stage.world);
    // `PaintHills` takes its texture by value and paints on that copy, so `earth` is still plain
    // for the second picture.
    const auto hills = PaintHills(stage.world, earth, true);
    // These chunks carry the colliders, and their renderer is switched off so that only the masked
    // layer is seen.
    const auto makeUnseenSolid = [](Node& chunk) {
        MakeSolid(chunk);
        chunk.Add<engine::TextureRenderer>(nullptr, engine::Sorting{}).SetEnabled(false);
    };
    // Earth fills this picture up to the top, so there is something to show where ground is added
    // above the hills. It is painted once, and the chunks share it.
    const auto makeMask = [picture = PaintHills(stage.world, earth, false)](Node& chunk) {
        chunk.Add<SpriteMask>(picture);
        chunk.Add<MaskSingleTextureSource>();
    };
    root.AddChild("mouse").Add<ClickAndDestroyOptimized>(
        &AddLayer(root, hills, sorting::ground, makeUnseenSolid),
        &AddLayer(root, hills, sorting::ground, makeMask));
    return AddBalls(root);
}

} // namespace demos
