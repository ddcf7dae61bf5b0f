/*
 * Holds a regular outline of radius 1, scales and places it through the node, and hands it to the
 * core for digging. With the mouse in use, an update moves the node first and then digs there.
 */
#include "terrain/polygon/shovel.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "terrain/polygon/core.h"

#include <algorithm>

namespace Mirthwell::Dll::Trov {
namespace {

constexpr int fewestSegments = 4;
constexpr float smallestRadius = 0.1f;
constexpr float leastSquaredMove = 1e-10f;

} // namespace

Shovel::Shovel(int segments, float radius) : radius(std::max(radius, smallestRadius)) {
    SetSegmentCount(segments);
}

void Shovel::Update() {
    const engine::Camera* camera = useMouse ? engine::Camera::Main() : nullptr;
    if (!camera)
        return;
    const engine::Input& input = engine::Input::Instance();
    Vec2 position = camera->ScreenToWorld(input.MousePosition());
    // Holding X keeps the node's x, so the shovel moves only up and down.
    if (input.IsHeld(engine::Key::X))
        position.x = GetNode().Position().x;
    if (input.IsHeld(engine::Key::Y))
        position.y = GetNode().Position().y;
    GetNode().SetPosition(position);

    const bool wantsToDig =
        input.WentDown(engine::MouseButton::Left) || input.IsHeld(engine::MouseButton::Right);
    // The stored position changes only with a dig here, so tiny moves add up until they count, and
    // a held button does not dig again on the spot.
    if (wantsToDig && engine::SquaredLength(position - prevTransformPosition) >= leastSquaredMove) {
        Dig();
        prevTransformPosition = position;
    }
}

bool Shovel::Dig() {
    float diggedArea = 0;
    return Dig(diggedArea);
}

bool Shovel::Dig(float& diggedArea) {
    diggedArea = Core::Instance().Dig(WorldPolygon());
    return diggedArea > 0;
}

bool Shovel::DigAtPosition(Vec2 position) {
    GetNode().SetPosition(position);
    return Dig();
}

void Shovel::DigTarget(const engine::Node& groundObject) {
    Core::Instance().Dig(WorldPolygon(), groundObject);
}

void Shovel::SetSegmentCount(int segments) {
    // Odd counts drop to the even one below: 7 gives 6, and 3 gives the minimum of 4.
    localPositions = Polygons::Regular(1, std::max(fewestSegments, segments - segments % 2));
}

Polygon Shovel::WorldPolygon() const {
    // The radius comes in here, so the stored points never depend on it.
    return Polygons::Transformed(localPositions,
                                 GetNode().LocalToWorld() * engine::Transform::Of({0, 0}, 0, Vec2(radius)));
}

} // namespace Mirthwell::Dll::Trov
