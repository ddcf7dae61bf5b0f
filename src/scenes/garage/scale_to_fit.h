#pragma once

#include "engine/ui/widget.h"

namespace game {

/// Draws its node's children, laid out for `designSize`, as large as its own rectangle allows. It scales
/// about the pivot, and only what is seen: nothing below it should take input.
class ScaleToFit : public engine::Widget {
public:
    explicit ScaleToFit(engine::Vec2 designSize) : designSize(designSize) {}

    void Adjust(engine::Appearance& appearance) const override {
        const engine::Vec2 ratio = GetRect().Size() / designSize;
        const float scale = std::min(ratio.x, ratio.y);
        appearance.Apply(engine::Transform::Of({0, 0}, 0, {scale, scale}));
    }

private:
    engine::Vec2 designSize;
};

} // namespace game
