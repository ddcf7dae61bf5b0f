#include "terrain/polygon/lines.h"

#include <algorithm>

namespace Mirthwell::Dll::Trov::Lines {
namespace {

/// A cross product below this is as good as 0.
constexpr double negligible = 1e-5;

/// A segment without extent on an axis accepts any value there, because rounding would miss its exact one.
bool Spans(double from, double to, double value) {
    return from == to || (value >= std::min(from, to) && value <= std::max(from, to));
}

} // namespace

bool Intersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Meeting& meeting) {
    meeting.overlap = p1 == p3 || p1 == p4 || p2 == p3 || p2 == p4;
    if (meeting.overlap)
        return true;

    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (std::abs(d) < negligible) {
        // Old craters have edges parallel to the shovel's; only those on the very same line touch it.
        const bool parallel = d == 0 || (x1 - x2) + (x3 - x4) == 0 || (y1 - y2) + (y3 - y4) == 0;
        const bool collinear = std::abs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) < negligible;
        meeting.overlap = parallel && collinear && BoundsOf(p1, p2).Overlaps(BoundsOf(p3, p4));
        return meeting.overlap;
    }

    const double m = x1 * y2 - y1 * x2;
    const double o = x3 * y4 - y3 * x4;
    const double x = (m * (x3 - x4) - (x1 - x2) * o) / d;
    const double y = (m * (y3 - y4) - (y1 - y2) * o) / d;
    if (!Spans(x1, x2, x) || !Spans(y1, y2, y) || !Spans(x3, x4, x) || !Spans(y3, y4, y))
        return false;

    const auto isAt = [&](Vec2 end) { return x == end.x && y == end.y; };
    meeting = {Vec2(x, y), isAt(p1) || isAt(p2) || isAt(p3) || isAt(p4)};
    return true;
}

bool IsPointOverlapLine(Vec2 point, Vec2 p1, Vec2 p2, float error) {
    if (std::abs(engine::Cross(p2 - p1, point - p1)) > error)
        return false;
    const int axis = std::abs(p1.x - p2.x) <= error ? 1 : 0;
    return std::min(p1[axis], p2[axis]) < point[axis] + error &&
           point[axis] - error < std::max(p1[axis], p2[axis]);
}

std::vector<engine::Rect> EdgeBounds(const Polygon& polygon) {
    std::vector<engine::Rect> bounds(polygon.size());
    for (std::size_t from = polygon.size() - 1, to = 0; to < polygon.size(); from = to++)
        bounds[from] = BoundsOf(polygon[from], polygon[to]);
    return bounds;
}

} // namespace Mirthwell::Dll::Trov::Lines
