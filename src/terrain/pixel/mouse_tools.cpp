/*
 * Turns mouse and key input into stamps on two layers and into spawned balls. The circles are made
 * once in Start, and each frame in which a button is held stamps them again at the pointer. The
 * button handlers choose colour and modes, and Stamp turns the pointer's place into layer pixels.
 * The optimized variant replaces just those handlers.
 */
#include "terrain/pixel/mouse_tools.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Shardfall {
namespace {

using engine::Input;
using engine::colors::black;
using engine::colors::clear;

constexpr Color scorch = black.WithAlpha(0.75f);

std::optional<Vec2> PointerInWorld() {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera there is no world position, and callers then do nothing.
    return camera ? std::optional(camera->ScreenToWorld(Input::Instance().MousePosition())) : std::nullopt;
}

} // namespace

void ClickAndDestroy::Start() {
    destroyCircle = Shape::GenerateShapeCircle(circleSize);
    outlineCircle = Shape::GenerateShapeCircle(circleSize + outlineSize);
}

void ClickAndDestroy::Update() {
    if (Input::Instance().IsHeld(engine::MouseButton::Left))
        OnLeftMouseButtonClick();
    if (Input::Instance().IsHeld(engine::MouseButton::Right))
        OnRightMouseButtonClick();
}

void ClickAndDestroy::Stamp(BasicPaintableLayer* layer, const Shape& circle, Color color,
                            PaintingMode painting, DestructionMode destruction) const {
    const std::optional<Vec2> pointer = PointerInWorld();
    if (!layer || !pointer)
        return;
    // Both layers are measured from the primary one's node, so that the hole and its scorch mark
    // share a centre.
    const Vec2 origin = (primaryLayer ? primaryLayer : layer)->GetNode().Position();
    const Vec2i pixel((*pointer - origin) * static_cast<float>(layer->settings.PPU));
    // The stamp's position is its lower left corner, hence the step back by half its width: a
    // circle of radius 16 is 32 wide, so pixel 100 gives 84.
    layer->Paint({circle, pixel - circle.Width / 2, color, painting, destruction});
}

void ClickAndDestroy::OnLeftMouseButtonClick() {
    Stamp(primaryLayer, destroyCircle, clear, PaintingMode::REPLACE_COLOR, DestructionMode::DESTROY);
    // Mode NONE colours the secondary layer without changing what is solid there.
    Stamp(secondaryLayer, outlineCircle, scorch, PaintingMode::REPLACE_COLOR, DestructionMode::NONE);
}

void ClickAndDestroy::OnRightMouseButtonClick() {
    Stamp(primaryLayer, destroyCircle, black, PaintingMode::REPLACE_COLOR, DestructionMode::BUILD);
}

void ClickAndDestroyOptimized::OnLeftMouseButtonClick() {
    Stamp(primaryLayer, destroyCircle, clear, PaintingMode::REPLACE_COLOR, DestructionMode::DESTROY);
    Stamp(secondaryLayer, destroyCircle, clear, PaintingMode::REPLACE_COLOR, DestructionMode::NONE);
}

void ClickAndDestroyOptimized::OnRightMouseButtonClick() {
    // Painting mode NONE makes the ground solid without drawing it; the next stamp draws it on the
    // secondary layer.
    Stamp(primaryLayer, destroyCircle, black, PaintingMode::NONE, DestructionMode::BUILD);
    Stamp(secondaryLayer, destroyCircle, black, PaintingMode::REPLACE_COLOR, DestructionMode::BUILD);
}

void MouseBallSpawn::CreateBall() {
    // The template is called only once a position is known, so no ball is left at a default place.
    if (const std::optional<Vec2> pointer = PointerInWorld())
        ball(GetNode()).SetPosition(*pointer);
}

void MouseBallSpawn::Update() {
    if (Input::Instance().WentDown(engine::Key::B))
        CreateBall();
}

} // namespace Shardfall
