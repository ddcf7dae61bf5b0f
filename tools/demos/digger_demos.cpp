/*
 * Builds three digging demos and returns for each a rehearsal that plays it with scripted input.
 * Two of them share a round walker on an island and one digging script; the third hangs a shovel
 * on the pointer, above two separate pieces of ground. The rehearsals judge by the ground's area
 * and by positions, so changing the island, the start, the speed or a shovel can make them fail.
 * They hold references into the scene, which has to outlive them.
 */
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/animator.h"
#include "scenes/terrain/island_template.h"
#include "scenes/vehicles/sprites.h"
#include "terrain/demos/character_controller_2d.h"
#include "terrain/demos/diggers.h"
#include "terrain/demos/outline_helpers.h"

namespace demos {
namespace {

using namespace Mirthwell::Gorsefield;
using engine::Key;

constexpr int shovelSegments = 16;
constexpr float moveSpeed = 6;
const Vec2 islandTop{0, 2};
const Vec2 islandSize{32, 11};
// With a radius of 1 the walker's underside starts at 2.5, half a unit above the height of
// `islandTop`, so it drops a little at first.
const Vec2 start{-8, 3.5f};

struct Walker {
    Node& node;
    engine::RigidBody& body;
    engine::Collider& feet;
};

/// A round body that stays upright, on a wide island.
Walker AddWalker(const Stage& stage) {
    stage.AddIsland(islandTop, islandSize);
    Node& node = stage.root.AddChild("walker").SetLocalPosition(start);
    RescueFromSea(node);
    // Braces are evaluated from left to right, so the rigid body is on the node before the
    // collider is added.
    return {node, node.Add<engine::RigidBody>(engine::RigidBodyDef{.fixedRotation = true}),
            node.Add<engine::CircleCollider>(1.f)};
}

Shovel& AddShovel(Node& parent, Vec2 offset, float radius) {
    return parent.AddChild("shovel").SetLocalPosition(offset).Add<Shovel>(shovelSegments, radius);
}

// The callers differ in `duration`: the mole passes infinity and relies on its animation to stop
// the stream, while the pointer passes 0.04 for a short burst.
engine::ParticleSystem& AddFlyingDirt(Node& parent, Color dirt, float duration) {
    const engine::EmitterDef clods{.picture = "fx/clod",
                                   .rate = 120,
                                   .lifeTime = {0.4f, 0.8f},
                                   .radius = 0.8f,
                                   .direction = {40, 140},
                                   .speed = {5, 12},
                                   .gravity = 30,
                                   .size = {0.15f, 0.5f},
                                   .rotation = {0, 360},
                                   .spin = {-400, 400},
                                   .color = dirt,
                                   .endColor = dirt};
    return parent.AddChild("dirt").Add<engine::ParticleSystem>(engine::ParticleSystemDef{{clods}, duration},
                                                               engine::Sorting{sorting::effects});
}

/// Held by its grip on the returned node, pointing right.
Node& AddSpade(Node& parent) {
    auto& spade = AddSprite(parent, "spade", "demos/spade", {sorting::markers});
    spade.pivot = {0.1f, 0.5f};
    return spade.GetNode();
}

// The states keep references to the player, the two nodes and the animator itself, so these must
// live as long as the animation can play.
void AnimateMole(engine::Animator& animator, Demo5Player& player, Node& figure, Node& spade) {
    constexpr float carryAngle = 20;
    constexpr float stride = 0.3f;
    constexpr float swing = 0.4f;
    // `Run()` scales the tilt: at 1 the figure leans 8 degrees to one side after 0.075 seconds and
    // 8 to the other after 0.225, and at 0 it stands straight. The spade is put back at its
    // carrying angle on each call, wherever a strike has left it.
    const auto waddle = [&](float time) {
        figure.SetLocalRotation(player.Run() * 8 * std::sin(2 * engine::pi * time / stride));
        spade.SetLocalRotation(carryAngle);
    };
    // One full wave around the carrying angle: the spade is at 90 degrees after 0.1 seconds, back
    // at 20 after 0.2, at -50 after 0.3, and at 20 again when the swing ends at 0.4.
    const auto strike = [&](float time) {
        spade.SetLocalRotation(carryAngle + 70 * std::sin(2 * engine::pi * time / swing));
    };
    // "Dig" does not loop, so its last key frame has to lead back to "Run". The dirt has no end of
    // its own and must be stopped here too.
    const auto finish = [&] {
        player.StopParticleSystem();
        animator.Play("Run");
    };
    animator.AddState("Run", {.duration = stride, .loops = true, .pose = waddle});
    // The dirt starts at 0.22 seconds and the ground goes at 0.28, just before the spade reaches
    // its lowest angle at 0.3.
    animator.AddState("Dig", {.duration = swing,
                              .pose = strike,
                              .keyFrames = {{0.55f * swing, [&] { player.StartParticleSystem(); }},
                                            {0.7f * swing, [&] { player.Dig(); }},
                                            {swing, finish}}});
    animator.Play("Run");
}

/// Walks to the right, then digs itself in.
void RehearseDigging(Visitor& visitor, const Node& walker) {
    // Gives the walker time to land before the area is measured and the walk begins.
    visitor.Wait(1);
    const float area = GroundArea();
    visitor.Hold(Key::D, 1);
    // A second at a speed of 6 would cover 6 units; asking for 3 leaves room for getting up to
    // speed.
    visitor.Expect(walker.Position().x > start.x + 3, "the digger moves to the right");
    for (int dig = 0; dig < 4; ++dig) {
        visitor.Press(Key::Space);
        // The mole's dig comes 0.28 seconds into its swing, so the ground is gone before the walk
        // goes on.
        visitor.Wait(0.35f);
        if (dig == 2)
            visitor.Look();
        visitor.Hold(Key::D, 0.5f);
    }
    visitor.Expect(GroundArea() < area - 4, "ground is dug away");
    visitor.Expect(walker.Position().y < islandTop.y, "the digger goes down its tunnel");
}

/// Any outline will do for a piece that a helper is about to shape.
Node& AddUnshapedPiece(const Stage& stage) {
    return BuildIsland(stage.root,
                       {.outline = IslandOutline({4, 4}), .fill = stage.world.fill, .edge = stage.world.edge})
        .GetNode();
}

} // namespace

Rehearsal BuildWalkerDemo(Node& root) {
    const Walker walker = AddWalker(Stage(root, LeagueType::Silver));
    AddSprite(walker.node, "picture", "brand/mascot", vehicleSorting).GetNode().SetLocalScale(0.7f);
    // The shovel's centre is 0.5 below the body's, so the farthest point of the body is 1.5 away
    // and lies within the radius of 1.9. A dig therefore clears the whole body and reaches 1.4
    // below its feet.
    walker.node.Add<Demo4Player>(AddShovel(walker.node, {0, -0.5f}, 1.9f), walker.body, Key::Space,
                                 moveSpeed);
    return [&node = walker.node](Visitor& visitor) { RehearseDigging(visitor, node); };
}

Rehearsal BuildMoleDemo(Node& root) {
    const Stage stage(root, LeagueType::Wood);
    const Walker walker = AddWalker(stage);
    Node& figure = AddSprite(walker.node, "figure", "demos/mole", vehicleSorting).GetNode();
    Node& spade = AddSpade(figure).SetLocalPosition({0.1f, -0.35f}).SetLocalScale(0.75f);
    // Ahead of the body, unlike the walker's. As a child of the node it changes sides when the
    // node's horizontal scale turns negative.
    Shovel& shovel = AddShovel(walker.node, {1.2f, -0.4f}, 1.6f);
    auto& controller = walker.node.Add<CharacterController2D>(walker.body, walker.feet);
    // The player needs the animator and the animation states need the player, so the animator is
    // added empty and gets its states last.
    auto& animator = walker.node.Add<engine::Animator>();
    auto& player = walker.node.Add<Demo5Player>(Demo5Player::Rig{
        .shovel = shovel,
        .dirtParticleSystem = AddFlyingDirt(shovel.GetNode(), stage.world.dirt, engine::infinity),
        .characterController = controller,
        .animator = animator,
        .DigKey = Key::Space,
        .moveSpeed = moveSpeed});
    AnimateMole(animator, player, figure, spade);

    return [&node = walker.node](Visitor& visitor) {
        RehearseDigging(visitor, node);
        visitor.Hold(Key::A, 0.5f);
        visitor.Expect(node.LocalScale().x < 0, "the mole turns round");
    };
}

Rehearsal BuildSpadeDemo(Node& root) {
    const Stage stage(root, LeagueType::Gold);
    stage.camera.GetNode().Add<CameraMovement>(12.f);

    // The helpers build round the node's world position, so the pieces are shaped first and moved afterwards.
    Node& disc = AddUnshapedPiece(stage);
    disc.Add<RoundGroundHelper>(48, 6.f).CreateCircle();
    disc.SetPosition({-8, 0.5f});
    Node& block = AddUnshapedPiece(stage);
    block.Add<TerrainCubeHelper>(5.f).CreateCube();
    block.SetPosition({8, 0.5f});

    Node& pointer = root.AddChild("pointer");
    AddSpade(pointer).SetLocalPosition({1.5f, 1.5f}).SetLocalRotation(-135);
    auto& dirt = AddFlyingDirt(pointer, stage.world.dirt, 0.04f);
    pointer.Add<Demo7Player>(AddShovel(pointer, {0, 0}, 1.4f), dirt);

    return [&camera = stage.camera, &dirt](Visitor& visitor) {
        visitor.Wait(Time::step);
        const float size = camera.orthographicSize;
        visitor.TurnWheel(100);
        visitor.Expect(camera.orthographicSize == 1, "zooming in stops at a size of 1");
        // Zooms back out from the limit of 1: if the size was 11 at first, the wheel turns by -10.
        visitor.TurnWheel(1 - size);
        visitor.Hold(Key::D, 0.1f);
        visitor.Expect(camera.GetNode().Position().x > 1, "the view moves");

        // Neighbouring points on the same piece are more than the shovel's radius of 1.4 apart, as
        // with 1.8 between the first two, so a click still finds earth beside the hole before it.
        for (const Vec2& point :
             {Vec2{-8, 6}, Vec2{-7, 4.5f}, Vec2{3, 1}, Vec2{4.5f, 0.5f}, Vec2{12.5f, 5}}) {
            const float area = GroundArea();
            // A drag that ends where it starts is a click. The area is measured anew for each
            // point, so no click can pass on the strength of an earlier one.
            visitor.Drag(engine::MouseButton::Left, point, point);
            visitor.Expect(GroundArea() < area && dirt.ParticleCount() > 0, "a click digs and raises dirt");
        }
    };
}

} // namespace demos
