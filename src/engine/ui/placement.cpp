/*
 * Builds placements as plain values, with no node involved. At and Sized pin both anchors to one
 * point, so their sizeDelta is the size outright, while Fill and Between stretch, so theirs is
 * minus what the insets take off.
 */
#include "engine/ui/placement.h"

namespace engine {

Vec2 PointOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    // The row is a whole-number division and the halving is not: Right is 5, which gives 5 % 3 / 2
    // = 1 and 1 - 1 / 2 = 0.5.
    return {index % 3 / 2.f, 1 - index / 3 / 2.f};
}

Placement Placement::WithPivot(Vec2 newPivot) const {
    Placement moved = *this;
    // The anchor point follows the pivot through the span between the anchors by itself, so only
    // the part from sizeDelta needs making up.
    moved.anchoredPosition += (newPivot - pivot) * sizeDelta;
    moved.pivot = newPivot;
    return moved;
}

Placement At(Anchor anchor, Vec2 offset, Vec2 size) {
    const Vec2 point = PointOf(anchor);
    return {.anchorMin = point,
            .anchorMax = point,
            .pivot = point,
            .anchoredPosition = offset,
            .sizeDelta = size};
}

Placement Sized(Vec2 size) {
    return At(Anchor::Center, {0, 0}, size);
}

Placement Fill(Insets insets) {
    return Between({0, 0}, {1, 1}, insets);
}

Placement Along(Edge edge, float thickness, Insets insets) {
    const int across = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool atFarEnd = edge == Edge::Right || edge == Edge::Top;
    const Rect inside = insets.Inside({});

    Placement strip = Fill(insets);
    strip.anchorMin[across] = strip.anchorMax[across] = strip.pivot[across] = atFarEnd ? 1 : 0;
    strip.anchoredPosition[across] = atFarEnd ? inside.max[across] : inside.min[across];
    strip.sizeDelta[across] = thickness;
    return strip;
}

Placement Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    // With 10 on the left and 30 on the right, the centre moves by -10 and the width shrinks by
    // 40.
    return {.anchorMin = anchorMin,
            .anchorMax = anchorMax,
            .anchoredPosition = insets.Inside({}).Center(),
            .sizeDelta = -insets.Total()};
}

} // namespace engine
