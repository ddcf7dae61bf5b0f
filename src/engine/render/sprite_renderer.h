#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

/// One picture in the world, `Picture::pixelsPerUnit` to the unit.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer(Picture picture, Sorting sorting, Color color = {})
        : Drawable(sorting), picture(picture), color(color) {}

    void Draw(Painter& painter) const override;

    Picture picture;
    Color color;
    /// The point of the picture that lies on the node; (0.5, 0) is the middle of its bottom edge.
    Vec2 pivot{0.5f, 0.5f};
};

} // namespace engine
