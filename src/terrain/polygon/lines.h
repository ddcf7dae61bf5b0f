#pragma once

#include "terrain/polygon/polygons.h"

namespace Mirthwell::Dll::Trov::Lines {

/// How two segments meet.
struct Meeting {
    /// Where they cross; without meaning when they `overlap`.
    Vec2 hit{0, 0};
    /// They touch at an end or run along each other.
    bool overlap = false;
};

/// Whether the segments p1-p2 and p3-p4 meet. Works in double precision, to keep near-parallel edges stable.
bool Intersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Meeting& meeting);

/// With an `error` of 0, only points strictly between the ends count.
bool IsPointOverlapLine(Vec2 point, Vec2 p1, Vec2 p2, float error);

/// The smallest box round a segment.
inline engine::Rect BoundsOf(Vec2 p1, Vec2 p2) {
    return engine::Rect{p1, p1}.Including(p2);
}

/// That of every edge, by its first point. Edges whose boxes are apart cannot meet.
std::vector<engine::Rect> EdgeBounds(const Polygon& polygon);

} // namespace Mirthwell::Dll::Trov::Lines
