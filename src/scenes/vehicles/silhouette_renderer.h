#pragma once

#include "contracts/common.h"
#include "engine/render/drawable.h"

#include <vector>

namespace game {

/// The shape of all the sprites below some nodes, a little swollen and in one colour. Behind them it is a rim
/// that lifts them off the scenery; in front of them, a flash.
class SilhouetteRenderer : public engine::Drawable {
public:
    SilhouetteRenderer(engine::Sorting sorting, Color color) : Drawable(sorting), color(color) {}

    void Draw(engine::Painter& painter) const override;

    std::vector<const Node*> roots;
    Color color;
};

} // namespace game
