#pragma once

#include "terrain/polygon/polygons.h"

#include <polyclipping/clipper.hpp>

// Clipper is the independent answer against which our polygon subtraction is checked and timed.
namespace test {

/// Clipper works in whole numbers.
inline constexpr double clipperScale = 1e5;

inline ClipperLib::Path ToClipper(const Mirthwell::Dll::Trov::Polygon& polygon) {
    ClipperLib::Path path;
    for (const engine::Vec2& point : polygon)
        path.emplace_back(std::llround(point.x * clipperScale), std::llround(point.y * clipperScale));
    return path;
}

inline ClipperLib::Paths ClipperDifference(const ClipperLib::Path& a, const ClipperLib::Path& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths remains;
    clipper.Execute(ClipperLib::ctDifference, remains);
    return remains;
}

/// Holes count as filled, since terrain has none.
inline double AreaOf(const ClipperLib::Paths& paths) {
    double area = 0;
    for (const ClipperLib::Path& path : paths)
        area += std::max(0.0, ClipperLib::Area(path));
    return area / (clipperScale * clipperScale);
}

} // namespace test
