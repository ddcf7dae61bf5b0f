#pragma once

#include "engine/core/maths.h"

namespace engine {

/// The upright box round a transformed one.
inline Rect BoundsOf(const Rect& box, const Transform& transform) {
    const Vec2 x = transform.xAxis * box.Size().x;
    const Vec2 y = transform.yAxis * box.Size().y;
    return Rect::Around(transform.Apply(box.Center()),
                        {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
}

/// How much a transform stretches each of its two axes.
inline Vec2 StretchOf(const Transform& transform) {
    return {Length(transform.xAxis), Length(transform.yAxis)};
}

/// Contains nothing, and grows by `Including`.
inline const Rect emptyBounds{{infinity, infinity}, {-infinity, -infinity}};

} // namespace engine
