#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// One pixel as OpenGL takes it, with premultiplied alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel Of(Color color) {
        const float alpha = Clamp01(color.a) * 255;
        const auto scaled = [alpha](float value) {
            return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
        };
        return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
    }

    bool IsOpaque() const { return a == 255; }
    bool operator==(const Pixel&) const = default;
};

/// A box of whole pixels, counted from a bitmap's top left.
struct PixelBox {
    Vec2i corner;
    Vec2i size;
};

/// Pixels in memory, top row first.
struct Bitmap {
    explicit Bitmap(Vec2i size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    bool IsOpaque() const;
    /// What is not transparent, with one pixel round it for filtering to fade into.
    PixelBox InkedBox() const;
    /// The box may reach beyond the bitmap, whose edges are then repeated.
    Bitmap Cut(const PixelBox& box) const;

    Vec2i size;
    std::vector<Pixel> pixels;
};

/// Draws a picture so that it fills exactly `size`. Throws an `AssetError` when its file is malformed.
Bitmap Rasterise(Picture picture, Vec2i size);
/// A soft picture, such as a glow, looks the same at any size. Its SVG element says with `data-raster="128"`
/// how many pixels along the longer side are enough.
std::optional<int> FixedRasterSide(Picture picture);

void SavePng(const Bitmap& bitmap, const std::string& path);

} // namespace engine
