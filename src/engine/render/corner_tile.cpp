/*
 * Picks a tile for a rounded corner and computes its coverage. For rounds the radius and border to
 * coarse steps, so that boxes of nearly the same shape get the same Key and can share a tile.
 */
#include "engine/render/corner_tile.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Finer than the screen, so that filtering does not soften the edge.
constexpr float texelsPerPixel = 2;
constexpr float smallestRadius = 1;
constexpr float largestRadius = 60;
/// A box that grows goes through this many tiles each time it doubles.
constexpr unsigned radiiPerOctave = 4;
constexpr float borderStepsPerTexel = 2;

} // namespace

std::optional<CornerTile> CornerTile::For(float radius, float borderWidth) {
    if (radius < smallestRadius || radius > largestRadius || borderWidth + 1 > radius)
        return std::nullopt;
    const float texels = radius * texelsPerPixel;
    // The step grows with the radius: 18 pixels are 36 texels, which round down to the power 32,
    // so the step is 8 and the tile gets 40 texels. Tiny radii use a step of 1.
    const unsigned step = std::max(std::bit_floor(static_cast<unsigned>(texels)) / radiiPerOctave, 1u);

    CornerTile tile;
    tile.radiusInTexels = static_cast<int>(std::lround(texels / step) * step);
    if (borderWidth > 0)
        tile.borderInSteps =
            std::max<int>(std::lround(borderWidth / radius * tile.radiusInTexels * borderStepsPerTexel), 1);
    return tile;
}

std::uint64_t CornerTile::Key() const {
    // The border stays far below 65536 steps, so the two numbers do not overlap.
    return ~(std::uint64_t(radiusInTexels) << 16 | borderInSteps);
}

CoverageBitmap CornerTile::Rasterise() const {
    // A hole of radius minus infinity covers nothing, which leaves a full disc.
    const float holeRadius =
        borderInSteps > 0 ? radiusInTexels - borderInSteps / borderStepsPerTexel : -infinity;
    CoverageBitmap tile{{Side(), Side()}};
    // The row through the disc's centre comes last.
    for (int y = Side() - 1; y >= 0; --y)
        for (int x = 0; x < Side(); ++x) {
            const auto coverOfDisc = [distance = Length(Vec2(x, y))](float radius) {
                // The edge fades over two texels, one screen pixel, and is half covered at the
                // radius itself.
                return Clamp01((radius - distance) / texelsPerPixel + 0.5f);
            };
            tile.pixels.push_back(std::lround(255 * (coverOfDisc(radiusInTexels) - coverOfDisc(holeRadius))));
        }
    return tile;
}

} // namespace engine
