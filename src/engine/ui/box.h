#pragma once

#include "engine/ui/image.h"

namespace engine {

struct BoxStyle {
    /// At most half of the shorter side is used, so `infinity` makes a pill or a disc.
    float radius = 0;
    /// Lies inside the rectangle.
    float border = 0;
    Color borderColor = colors::ink;
    /// The height of a darker edge at the bottom, which makes the box look thick.
    float lip = 0;
    /// How much lighter the top is than the bottom, from 0 to 1; below 0 the box looks sunken.
    float relief = 0;
    /// The opacity of a highlight across the top.
    float gloss = 0;
    /// How far a shadow falls below it.
    float shadow = 0;
};

/// A rounded box, sharp at any size. Its shades all follow from its colour.
class Box : public Graphic {
public:
    explicit Box(Color color = {}, const BoxStyle& style = {}) : Graphic(color), style(style) {}

    void Draw(Painter& painter) const override;

    BoxStyle style;
};

/// A filled image in the form of a rounded gauge: `color` up to `fillAmount`, in an outlined track.
class Bar : public Image {
public:
    Bar(Color color, Color trackColor) : Image({}, color), trackColor(trackColor) {}

    void Draw(Painter& painter) const override;

    Color trackColor;
};

/// A convex shape whose colour runs from `bottom` to `top`. Its edges are not smoothed.
void DrawConvex(Painter& painter, const std::vector<Vec2>& outline, Color bottom, Color top);
/// Draws what a `Box` draws, for widgets of one's own.
void DrawBox(Painter& painter, const Rect& box, Color color, const BoxStyle& style);

} // namespace engine
