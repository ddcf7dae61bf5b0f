/*
 * Supplies the geometry of stamps: clipping a rectangle, and building shapes as one run of rows
 * for each column.
 */
#include "terrain/pixel/painting.h"

#include <algorithm>

namespace Shardfall {

bool RectExtensions::Intersects(const RectInt& a, const RectInt& b, RectInt& area) {
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    // Sizes are held at 0, so rectangles that lie apart or merely touch give an empty area and
    // false.
    area = {left, bottom, std::max(0, std::min(a.Right(), b.Right()) - left),
            std::max(0, std::min(a.Top(), b.Top()) - bottom)};
    return area.width > 0 && area.height > 0;
}

Shape Shape::GenerateShapeCircle(int radius) {
    Shape circle{2 * radius, 2 * radius};
    for (int x = 1 - radius; x < radius; ++x) {
        int reach = 0;
        // Finds the furthest row strictly inside the circle. For radius 5 and x 3, 9 + 9 < 25
        // holds but 9 + 16 < 25 does not, so reach is 3.
        while (x * x + (reach + 1) * (reach + 1) < radius * radius)
            ++reach;
        // A run ends on the first row outside the circle.
        circle.Ranges.push_back({radius - reach, radius + reach + 1});
    }
    return circle;
}

Shape Shape::GenerateShapeRect(int width, int height) {
    // A width or height of 0 or less gives no runs at all.
    return {width, height, std::vector<Range>(height > 0 ? std::max(width, 0) : 0, {0, height - 1})};
}

Shape Shape::GenerateShapeRange(int length) {
    return {1, length, {{0, length}}};
}

} // namespace Shardfall
