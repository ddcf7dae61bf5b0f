#pragma once

#include "terrain/polygon/polygons.h"

namespace Mirthwell::Dll::Trov {

/// One cut across the edge strip. The strip is the quads between each rib and the next.
struct Rib {
    /// Where it crosses the outline.
    Vec2 point;
    Vec2 outer;
    Vec2 inner;
    /// How far `inner` is from the outline.
    float depth;
    /// At a sharp corner the rib runs askew: `inner` is this far ahead of `point`, along the direction
    /// `ahead`.
    float lead = 0;
    Vec2 ahead{0, 0};
};

/// The ribs of a band from `outside` beyond a counter-clockwise outline to `inside` within it. Each rib ends
/// where another stretch of the outline becomes nearer than its own, so every spot of ground belongs to the
/// band of its nearest edge alone. Sharp corners are rounded on their open side.
std::vector<Rib> LayRibs(const Polygon& outline, float outside, float inside);

} // namespace Mirthwell::Dll::Trov
