#pragma once

#include "engine/core/maths.h"

namespace engine {

enum class Axis { Horizontal, Vertical };
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Edge { Left, Top, Right, Bottom };

/// The component of a `Vec2` that lies along the axis.
constexpr int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PointOf(Anchor anchor);

/// Distances inward from the edges of a box: one for all, one for each axis, or one for each edge.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }

    float left, top, right, bottom;
};

/// Where a rectangle lies in its parent's, with y up. By default it fills the parent.
struct Placement {
    /// Shares of the parent's rectangle.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The share of its own rectangle that lies on its node; it scales and turns about this point.
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0, 0};
    /// Its size, less the size of the box between the anchors.
    Vec2 sizeDelta{0, 0};

    /// The same rectangle with another pivot.
    Placement WithPivot(Vec2 newPivot = {0.5f, 0.5f}) const;
};

/// Puts its own `anchor` point, which is also its pivot, `offset` from the parent's. As y is up,
/// `At(Anchor::TopLeft, {30, -30}, size)` lies 30 inside the corner.
Placement At(Anchor anchor, Vec2 offset, Vec2 size);
/// Centred; also the way to give a size to a child of a row or column, where 0 leaves that axis open.
Placement Sized(Vec2 size);
Placement Fill(Insets insets = {});
/// A strip along one edge of the parent.
Placement Along(Edge edge, float thickness, Insets insets = {});
/// Fills a share of the parent: `Between({0.5f, 0}, {1, 1})` is its right half.
Placement Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

} // namespace engine
