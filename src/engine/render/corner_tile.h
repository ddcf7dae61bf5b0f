#pragma once

#include "engine/render/painter.h"

#include <optional>

namespace engine {

/// A quarter of a small disc or ring with smooth edges. Mirrored into the four corners, with its first row
/// and column stretched between them, it makes a rounded box out of a fraction of the triangles of an
/// outline.
///
/// Its first texel lies on the disc's centre, and its last one half a screen pixel beyond the rim.
class CornerTile {
public:
    /// In screen pixels; a border of 0 is a full disc. None for shapes that an outline draws better.
    static std::optional<CornerTile> For(float radius, float borderWidth);

    /// No glyph has the same.
    std::uint64_t Key() const;
    CoverageBitmap Rasterise() const;

    int Side() const { return radiusInTexels + 2; }
    /// From the first texel to the last, in radii.
    float Reach() const { return static_cast<float>(Side() - 1) / radiusInTexels; }

private:
    int radiusInTexels = 0;
    int borderInSteps = 0;
};

} // namespace engine
