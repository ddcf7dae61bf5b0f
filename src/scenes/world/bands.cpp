#include "scenes/world/bands.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

#include <array>
#include <map>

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

constexpr int stripColumns = 48;

/// From and to what share of its height each column of a picture has any ink.
struct InkRange {
    float bottom = 1;
    float top = 0;
};
using Silhouette = std::array<InkRange, stripColumns>;

Silhouette TraceSilhouette(Picture picture) {
    constexpr int pixelsPerColumn = 8;
    constexpr int rows = 48;
    const engine::Bitmap sketch = engine::Rasterise(picture, {stripColumns * pixelsPerColumn, rows});
    Silhouette silhouette;
    for (int column = 0; column < stripColumns; ++column) {
        InkRange& ink = silhouette[column];
        // A pixel to spare on every side, for filtering and for what is too fine to show in the sketch.
        for (int x = column * pixelsPerColumn - 1; x <= (column + 1) * pixelsPerColumn; ++x)
            for (int y = 0; y < rows; ++y)
                if (sketch.At((x + sketch.size.x) % sketch.size.x, rows - 1 - y).a > 0)
                    ink = {std::min(ink.bottom, (y - 1.f) / rows), std::max(ink.top, (y + 2.f) / rows)};
        ink = {Clamp01(ink.bottom), Clamp01(ink.top)};
    }
    return silhouette;
}

const Silhouette& SilhouetteOf(Picture picture) {
    static std::map<std::string, Silhouette> traced;
    const auto found = traced.find(picture.Key());
    return found != traced.end() ? found->second : traced[picture.Key()] = TraceSilhouette(picture);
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
    const float columnWidth = tile.x / stripColumns;
    const Silhouette& silhouette = SilhouetteOf(picture);

    // Column by column, leaving out the blank above and below: a software rasteriser pays for every pixel.
    for (int column = static_cast<int>(std::floor((box.min.x - origin) / columnWidth));
         origin + column * columnWidth < box.max.x; ++column) {
        const InkRange& ink = silhouette[(column % stripColumns + stripColumns) % stripColumns];
        const Rect part{
            {std::max(origin + column * columnWidth, box.min.x), Lerp(box.min.y, box.max.y, ink.bottom)},
            {std::min(origin + (column + 1) * columnWidth, box.max.x), Lerp(box.min.y, box.max.y, ink.top)}};
        const Rect uv{{(part.min.x - origin) / tile.x, Lerp(stripInset, 1 - stripInset, ink.bottom)},
                      {(part.max.x - origin) / tile.x, Lerp(stripInset, 1 - stripInset, ink.top)}};
        if (!IsEmpty(part))
            painter.DrawRepeating(picture, tile, Quad(part, uv, tint, tint), quadIndices);
    }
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
