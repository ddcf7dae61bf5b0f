#include "scenes/world/bands.h"

#include "engine/render/camera.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 0, 2, 3};
/// Keeps the filter from blending a strip's top row with its bottom row.
constexpr float stripInset = 0.02f;

bool IsEmpty(const Rect& box) {
    return box.min.x >= box.max.x || box.min.y >= box.max.y;
}

std::array<engine::Vertex, 4> Quad(const Rect& box, const Rect& uv, Color top, Color bottom) {
    return {{{box.min, uv.min, bottom},
             {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
             {box.max, uv.max, top},
             {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}}};
}

} // namespace

void DrawGradient(engine::Painter& painter, const Rect& box, Color top, Color bottom) {
    if (!IsEmpty(box))
        painter.DrawTriangles({}, box.Size(), Quad(box, {}, top, bottom), quadIndices);
}

void DrawStrip(engine::Painter& painter, Picture picture, const Rect& box, float originX, Color tint) {
    if (IsEmpty(box))
        return;
    const Vec2 tile = picture.Size() * (box.Size().y / picture.Size().y);
    const float origin = std::fmod(originX, tile.x);
    const Rect uv{{(box.min.x - origin) / tile.x, stripInset},
                  {(box.max.x - origin) / tile.x, 1 - stripInset}};
    painter.DrawRepeating(picture, tile, Quad(box, uv, tint, tint), quadIndices);
}

void DrawPattern(engine::Painter& painter, Picture picture, const Rect& box, Vec2 origin) {
    if (IsEmpty(box))
        return;
    const Vec2 tile = WorldSize(picture);
    const Rect uv{(box.min - origin) / tile, (box.max - origin) / tile};
    painter.DrawRepeating(picture, tile, Quad(box, uv, {}, {}), quadIndices);
}

Rect ViewFrom(const Node& node) {
    const Rect view = engine::Camera::Main()->VisibleArea();
    const engine::Transform toLocal = node.LocalToWorld().Inverse();
    return {toLocal.Apply(view.min), toLocal.Apply(view.max)};
}

} // namespace game
