/*
 * A plain colour value with arithmetic on its channels, usable at compile time. Nothing clamps:
 * sums and products may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Straight (not premultiplied) RGBA, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives r = 1, g = 128 / 255 and b = 0; bits above the lowest 24 are dropped.
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // These operators treat alpha like the other channels, so halving a colour also halves its
    // opacity; WithAlpha sets the opacity alone.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
/// The dark blue of every outline.
inline constexpr Color ink = Color::Hex(0x1b2140);
} // namespace colors

} // namespace engine
