#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Bitmap;

enum class FilterMode { Point, Bilinear };

/// Pixels that the game can read and paint, counted from the bottom left. Painting shows after `Apply`.
class Texture {
public:
    explicit Texture(Vec2i size, Color fill = {0, 0, 0, 0});
    /// The picture at its own size, or stretched to `size`.
    explicit Texture(Picture picture);
    Texture(Picture picture, Vec2i size);

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// A position outside the texture reads the nearest pixel.
    Color GetPixel(int x, int y) const;
    /// A position outside the texture is ignored.
    void SetPixel(int x, int y, Color color);
    void Apply();

    /// The pixels as of the last `Apply`, which makes a new bitmap each time.
    const std::shared_ptr<const Bitmap>& Applied() const { return applied; }

    FilterMode filterMode = FilterMode::Bilinear;

private:
    Vec2i size;
    /// RGBA with straight alpha, bottom row first.
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<const Bitmap> applied;
};

/// One paintable texture in the world.
class TextureRenderer : public Drawable {
public:
    TextureRenderer(std::shared_ptr<Texture> texture, Sorting sorting,
                    float pixelsPerUnit = Picture::pixelsPerUnit)
        : Drawable(sorting), texture(std::move(texture)), pixelsPerUnit(pixelsPerUnit) {}

    void Draw(Painter& painter) const override;

    std::shared_ptr<Texture> texture;
    float pixelsPerUnit;
    Color color;
    /// The point of the texture that lies on the node; (0, 0) is its bottom left corner.
    Vec2 pivot{0.5f, 0.5f};
};

} // namespace engine
