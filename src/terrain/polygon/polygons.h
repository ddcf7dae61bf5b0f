#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace Mirthwell::Dll::Trov {

using engine::Vec2;

/// A closed outline: the last point joins the first.
using Polygon = std::vector<Vec2>;

namespace Mod {

/// `index` wrapped into 0 to `count` - 1, also from below.
constexpr int get(int index, int count) {
    return (index % count + count) % count;
}

} // namespace Mod

namespace Polygons {

/// Counter-clockwise round the origin, half a step off the x axis, so that four points make an upright
/// square.
Polygon Regular(float radius, int segments);
Polygon Transformed(Polygon polygon, const engine::Transform& transform);

/// Positive for a counter-clockwise outline.
float GetArea(const Polygon& polygon);
bool IsClockwise(const Polygon& polygon);
/// The mean of the points.
Vec2 GetCenter(const Polygon& polygon);
/// With a small margin on every side.
engine::Rect GetBounds(const Polygon& polygon);
/// A little less than the shortest edge that has a length; infinity when none has.
float GetMinimumEdgeLength(const Polygon& polygon);

void Reverse(Polygon& polygon);
/// Moves every point that far toward the centre.
void Shrink(Polygon& polygon, float distance);
/// Shrinks by a tiny random amount, so that two digs at one place never share an edge.
void Randomize(Polygon& polygon);

/// The boundary counts as outside.
bool IsPointInsidePolygon(Vec2 point, const Polygon& polygon);
/// Whether the point lies exactly on an edge, between its ends.
bool IsPointOverlapPolygon(Vec2 point, const Polygon& polygon);
bool IsPolygonInsidePolygon(const Polygon& inner, const Polygon& outer);
bool CrossesItself(const Polygon& polygon);

/// Thins an outline: drops the points within `minD` of the last one kept, except real corners whose two edges
/// together are longer than `dis`.
Polygon Normalize(const Polygon& polygon, float minD, float dis);

} // namespace Polygons

} // namespace Mirthwell::Dll::Trov
