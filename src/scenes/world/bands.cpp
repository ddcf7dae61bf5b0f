/*
 * Draws horizontal scenery bands cut to a box, and works out from the main camera what such a box
 * may cover. The three draw functions pair a box with a uv rectangle through Quad and drop what is
 * empty before it reaches the painter. DrawStrip goes further: it looks up a silhouette, traced
 * once for each picture key, and sends slices that hug the ink. Y grows upward in boxes and in uv.
 */
#include "scenes/world/bands.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

#include <array>
#include <bit>
#include <map>

namespace game {
namespace {

constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

bool IsEmpty(const Rect& box) {
    return box.min.x >= box.max.x || box.min.y >= box.max.y;
}

std::array<engine::Vertex, 4> Quad(const Rect& box, const Rect& uv, Color top, Color bottom) {
    return {{{box.min, uv.min, bottom},
             {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
             {box.max, uv.max, top},
             {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}}};
}

// A power of two, so that the steps from ColumnsPerSlice divide it without a remainder.
constexpr int stripColumns = 64;

/// From and to what share of its height each column of a picture has any ink.
struct InkRange {
    // Inverted at the start: a column without ink keeps its bottom above its top, which IsEmpty
    // takes as nothing to draw.
    float bottom = 1;
    float top = 0;
};
using Silhouette = std::array<InkRange, stripColumns>;

Silhouette TraceSilhouette(Picture picture) {
    constexpr int pixelsPerColumn = 6;
    constexpr int rows = 48;
    const engine::Bitmap sketch = engine::Rasterise(picture, {stripColumns * pixelsPerColumn, rows});
    Silhouette silhouette;
    for (int column = 0; column < stripColumns; ++column) {
        // Ink at y = 10 alone gives 9/48 to 12/48. At the picture's ends x reaches -1 and 384, and
        // the modulo wraps it round, because in a strip the picture's neighbour is itself.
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
    // A std::map leaves its elements in place, so references handed out earlier survive later
    // insertions.
    static std::map<std::string, Silhouette> traced;
    const auto found = traced.find(picture.Key());
    return found != traced.end() ? found->second : traced[picture.Key()] = TraceSilhouette(picture);
}

/// The box round the ink of some columns, in shares of the picture.
Rect InkOf(const Silhouette& silhouette, int first, int count) {
    Rect ink{{static_cast<float>(first) / stripColumns, 1},
             {static_cast<float>(first + count) / stripColumns, 0}};
    for (const InkRange& column : std::span(silhouette).subspan(first, count)) {
        ink.min.y = std::min(ink.min.y, column.bottom);
        ink.max.y = std::max(ink.max.y, column.top);
    }
    return ink;
}

/// A slice that is too narrow costs more in triangles than it saves in pixels.
int ColumnsPerSlice(float tileWidthInPixels) {
    constexpr float narrowestSlice = 80;
    const float columns = std::min(narrowestSlice / tileWidthInPixels, 1.f) * stripColumns;
    // A tile 300 pixels wide gives 17 columns, rounded up to 32: two slices of 150 pixels. A huge
    // tile truncates to 0, which bit_ceil turns into 1, so the caller's loop still advances.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(columns)));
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
    const Silhouette& silhouette = SilhouetteOf(picture);
    const int step = ColumnsPerSlice(tile.x * Length(painter.GetTransform().xAxis));

    // Slice by slice, leaving out the blank above and below: a software rasteriser pays for every pixel.
    const float firstTile = originX + tile.x * std::floor((box.min.x - originX) / tile.x);
    // With originX 0, tiles 4 wide and a box from -5 to 3, firstTile is -8 and repeats begin at
    // -8, -4 and 0.
    for (int index = 0; firstTile + index * tile.x < box.max.x; ++index)
        for (int column = 0; column < stripColumns; column += step) {
            const auto placeOf = [&](Vec2 uv) {
                return Vec2{firstTile + (index + uv.x) * tile.x, box.min.y + uv.y * tile.y};
            };
            Rect uv = InkOf(silhouette, column, step);
            // Cutting the uv moves the corner with it, as placeOf derives one from the other. In
            // that example the first repeat starts at (-5 + 8) / 4 = 0.75. A slice outside the box
            // ends up inverted and is skipped.
            uv.min.x = std::max(uv.min.x, (box.min.x - firstTile) / tile.x - index);
            uv.max.x = std::min(uv.max.x, (box.max.x - firstTile) / tile.x - index);
            if (!IsEmpty(uv))
                painter.DrawTriangles(picture, tile, Quad({placeOf(uv.min), placeOf(uv.max)}, uv, tint, tint),
                                      quadIndices);
        }
}

void DrawPattern(engine::Painter& painter, Picture picture, const Rect& box, Vec2 origin) {
    if (IsEmpty(box))
        return;
    const Vec2 tile = WorldSize(picture);
    // Counted in whole pictures from the origin, so the values may leave the range 0 to 1.
    const Rect uv{(box.min - origin) / tile, (box.max - origin) / tile};
    painter.DrawRepeating(picture, tile, Quad(box, uv, {}, {}), quadIndices);
}

Rect ViewFrom(const Node& node) {
    const Rect view = engine::Camera::Main()->VisibleArea();
    const engine::Transform toLocal = node.LocalToWorld().Inverse();
    // Two corners describe the view only while the node is neither rotated nor mirrored.
    return {toLocal.Apply(view.min), toLocal.Apply(view.max)};
}

} // namespace game
