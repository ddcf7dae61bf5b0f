/*
 * Builds the garage's scenery, with the car's preview on a podium and the sparks for an upgrade.
 * BuildStage makes a node that is scaled as a whole to fit its rectangle, and the props are placed
 * in it in design units, counted from the middle of its lower edge. They overlap on purpose, so
 * the order is from back to front: room, podium, car, sparks.
 */
#include "scenes/garage/workshop.h"

#include "engine/render/particle_system.h"
#include "engine/ui/kit.h"
#include "scenes/garage/car_preview.h"
#include "scenes/garage/scale_to_fit.h"

namespace game {
namespace {

using namespace engine::kit;

constexpr Vec2 stageSize{1270, 780};
// The line where wall meets floor, counted from the stage's lower edge. Wall, floor and door are
// placed from it and move together when it changes.
constexpr float floorHeight = 210;
constexpr float podiumDeck = 128;
/// Keeps the props behind the vehicle, which is the subject.
constexpr Color shade = Color::Hex(0xbcc4ee);

/// Stands a picture with the middle of its lower edge on `foot`, counted from the stage's.
engine::Image& Prop(Node& stage, const Picture& picture, Vec2 foot, float scale = 1,
                    Color tint = theme::white) {
    return Icon(stage,
                {.at = At(Anchor::Bottom, foot, picture.Size() * scale), .picture = picture, .color = tint});
}

// Runs from back to front. The wall is far wider than the stage, reaching 2437 past it on either
// side, since a screen can show more than the stage's rectangle.
void BuildRoom(Node& stage) {
    constexpr Vec2 wallSize{6144, 2048};
    const Picture wallTile = "garage/wall";
    Icon(stage, {.at = At(Anchor::Bottom, {0, floorHeight}, wallSize), .picture = wallTile}).uvRect =
        Rect{{0, 0}, wallSize / wallTile.Size()};
    // A plain strip from -430 up to the wall's foot at 210, which gives colour to what the floor
    // picture, drawn over it, leaves bare.
    Icon(stage, {.at = At(Anchor::Bottom, {0, floorHeight - 640}, {wallSize.x, 640}),
                 .color = Color::Hex(0x36438e)});
    Icon(stage, {.at = At(Anchor::Bottom, {0, floorHeight - 14}, {wallSize.x, 14}), .color = theme::ink});
    Prop(stage, "garage/floor", {0, floorHeight - 320});

    Prop(stage, "garage/door", {0, floorHeight - 8}, 0.98f);
    Prop(stage, "garage/tool_board", {-515, 420}, 1, shade);
    Prop(stage, "garage/shelves", {512, 390}, 1, shade);
    Prop(stage, "garage/tool_chest", {-515, 130}, 1, shade);
    Prop(stage, "garage/tyre_stack", {515, 140}, 1, shade);
    // Only a tall screen shows this high.
    for (float x : {-720.f, -240.f, 240.f, 720.f, 1200.f})
        Prop(stage, "garage/bunting", {x, 850}, 1, shade);
}

void BuildPodium(Node& stage) {
    Prop(stage, "garage/spotlight", {0, 30}, 1);
    // Starts 84 above the lamp's foot and is drawn before the lamp, which hides the end where they
    // overlap. It runs up to 1670, far above the stage's 780, so that a tall screen doesn't show
    // its upper end.
    Icon(stage, {.at = At(Anchor::Bottom, {0, 770}, {10, 900}), .color = theme::ink});
    Prop(stage, "garage/lamp", {0, 686}, 0.9f);
    Prop(stage, "garage/podium", {0, podiumDeck - 110}, 1.06f);
}

} // namespace

engine::ParticleSystem& BuildSparks(Node& node) {
    // Grows from 260 to 884 in 0.45 seconds, which gives the burst its width.
    const engine::EmitterDef ring{.picture = "fx/shock_ring",
                                  .burst = 1,
                                  .lifeTime = {0.45f},
                                  .size = {260},
                                  .endScale = 3.4f,
                                  .scaleEase = engine::Ease::OutCubic,
                                  .color = theme::cream,
                                  .endColor = theme::gold,
                                  .fadeFrom = 0.2f};
    // Directions from 10 to 170 leave out the lower half, so the stars fly up and out before
    // gravity brings them down.
    const engine::EmitterDef stars{.picture = "fx/twinkle",
                                   .burst = 26,
                                   .lifeTime = {0.6f, 1.1f},
                                   .radius = 200,
                                   .direction = {10, 170},
                                   .speed = {300, 850},
                                   .gravity = 700,
                                   .drag = 1.5f,
                                   .size = {44, 96},
                                   .endScale = 0.2f,
                                   .spin = {-240, 240},
                                   .color = theme::cream,
                                   .endColor = theme::gold};
    return node.Add<engine::ParticleSystem>(engine::ParticleSystemDef{.emitters = {ring, stars}});
}

Node& BuildStage(Node& parent, const Placement& at) {
    // The lower middle as pivot keeps feet on the floor at any scale. In a rectangle of 635 by 780
    // the ratios are 0.5 and 1, so the scale is 0.5 and a prop 500 from the middle is drawn 250
    // from it. Children should use Anchor::Bottom, as another anchor would be measured from the
    // real rectangle and then scaled as well.
    Node& stage = Group(parent, "workshop", at.WithPivot({0.5f, 0}));
    stage.Add<ScaleToFit>(stageSize);
    return stage;
}

Workshop BuildWorkshop(Node& parent, const Placement& at) {
    Node& stage = BuildStage(parent, at);
    BuildRoom(stage);
    BuildPodium(stage);
    // The car is set 6 below the deck's height, so that it sits in the podium's picture and not on
    // its rim. The sparks are initialised after it and so appear in front, from a point 190 above
    // the deck.
    return {.preview = BuildCarPreview(stage, Anchor::Bottom, {0, podiumDeck - 6}, 1.8f),
            .upgradeSparks =
                BuildSparks(Group(stage, "sparks", At(Anchor::Bottom, {0, podiumDeck + 190}, {0, 0})))};
}

} // namespace game
