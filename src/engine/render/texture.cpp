/*
 * Keeps paintable pixels as straight-alpha bytes and converts them to premultiplied bitmaps for
 * drawing. Painting touches the bytes alone, and `Apply` then publishes them all as a new bitmap.
 * Rows count from the bottom here but from the top in a bitmap, so both conversions flip y.
 */
#include "engine/render/texture.h"

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int channels = 4;

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5, then 128.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

Color Straight(Pixel pixel) {
    // Avoids dividing by zero below. A red of 64 under an alpha of 128 gives 64 / 128 = 0.5.
    if (pixel.a == 0)
        return colors::clear;
    const float alpha = pixel.a;
    return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255};
}

} // namespace

Texture::Texture(Vec2i size, Color fill)
    : size(std::max(size.x, 1), std::max(size.y, 1)), pixels(Width() * Height() * channels) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            SetPixel(x, y, fill);
    Apply();
}

Texture::Texture(Picture picture) : Texture(picture, Vec2i(picture.Size())) {}

Texture::Texture(Picture picture, Vec2i wantedSize) : Texture(wantedSize) {
    const Bitmap bitmap = Rasterise(picture, size);
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            SetPixel(x, y, Straight(bitmap.At(x, Height() - 1 - y)));
    Apply();
}

Color Texture::GetPixel(int x, int y) const {
    const int index = std::clamp(y, 0, Height() - 1) * Width() + std::clamp(x, 0, Width() - 1);
    const std::uint8_t* pixel = &pixels[index * channels];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    std::uint8_t* channel = &pixels[(y * Width() + x) * channels];
    for (const float value : {color.r, color.g, color.b, color.a})
        *channel++ = ToByte(value);
}

void Texture::Apply() {
    // A new bitmap rather than a rewrite: the texture cache knows an upload by its bitmap's
    // identity, so changed pixels need another one.
    const auto bitmap = std::make_shared<Bitmap>(size);
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            bitmap->At(x, Height() - 1 - y) = Pixel::Of(GetPixel(x, y));
    applied = bitmap;
}

void TextureRenderer::Draw(Painter& painter) const {
    if (!texture)
        return;
    const Vec2 size = Vec2(texture->Size()) / pixelsPerUnit;
    painter.DrawTexture(*texture, {-pivot * size, (1.f - pivot) * size}, color);
}

} // namespace engine
