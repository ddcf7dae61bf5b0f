#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct Vertex {
    Vec2 position;
    /// From (0, 0) at a picture's bottom left to (1, 1) at its top right.
    Vec2 uv;
    Color color;
};

/// The cover of one glyph or similar shape, one byte a pixel, top row first.
struct CoverageBitmap {
    Vec2i size;
    std::vector<std::uint8_t> pixels;
};

/// What sprites, meshes, particles, texts and widgets draw with. It batches in call order.
class Painter {
public:
    virtual ~Painter() = default;

    /// Sets the map from the coordinates of the following calls to screen pixels (origin at the bottom left).
    virtual void SetTransform(const Transform& toPixels) = 0;
    virtual const Transform& GetTransform() const = 0;
    /// Multiplies the alpha of everything that follows.
    virtual void SetOpacity(float opacity) = 0;
    virtual float GetOpacity() const = 0;
    /// Limits drawing to a box of screen pixels, within the current limit.
    virtual void PushClip(const Rect& pixels) = 0;
    virtual void PopClip() = 0;
    /// Whether any of a box can be seen, on the screen and within the limit.
    virtual bool IsVisible(const Rect& box) const = 0;

    /// Stretches a picture, or without one a plain colour, over a box.
    virtual void DrawPicture(Picture picture, const Rect& box, Color tint = {}) = 0;
    /// Triangles that show parts of a picture; `fullSize` is how large the whole of it would be.
    virtual void DrawTriangles(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices) = 0;
    /// The same with texture coordinates that may leave 0 to 1; the picture repeats.
    virtual void DrawRepeating(Picture picture, Vec2 fullSize, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices) = 0;
    virtual void DrawTexture(const Texture& texture, const Rect& box, Color tint = {}) = 0;

    /// A box with round corners and smooth edges; only a border of that width when `borderWidth` is above 0.
    virtual void DrawRoundedBox(const Rect& box, float radius, Color color, float borderWidth = 0) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, float width, Color color) = 0;

    /// A shape known by `key`. `rasterise` is called only when the atlas does not hold it.
    virtual void DrawCoverage(std::uint64_t key, const std::function<CoverageBitmap()>& rasterise,
                              const Rect& box, Color color) = 0;

    /// Lets the driver begin on what has been drawn so far, while the rest of the frame is prepared. It pays
    /// once a frame, after something that is quick to describe and slow to fill.
    virtual void Submit() = 0;
};

} // namespace engine
