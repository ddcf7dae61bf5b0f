#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// How a node and all below it are drawn, on top of their transforms.
struct Appearance {
    void Apply(const Transform& change) { transform = transform * change; }
    void ScaleAbout(Vec2 point, float factor);
    /// Fades in and grows about `point` with a little overshoot, as `progress` goes from 0 to 1.
    void SpringUp(Vec2 point, float startScale, float progress);

    /// In the node's own space.
    Transform transform;
    float opacity = 1;
};

/// A component with a rectangle on a canvas. Widgets are drawn in tree order, parents behind children, and
/// so are `Drawable`s among them. Derive from it to draw something of your own.
class Widget : public Component {
public:
    Widget() : rect(RectOf(GetNode())) {}

    RectTransform& GetRect() const { return rect; }

    /// The painter's transform is that of the node, so the box to fill is `GetRect().LocalRect()`.
    virtual void Draw(Painter&) const {}
    /// For effects that are only seen: they move no hit area and cost nothing in a logic frame.
    virtual void Adjust(Appearance&) const {}

    /// Whether presses stop here. They then go to the nearest control at or above this node.
    bool blocksInput = false;

private:
    RectTransform& rect;
};

/// A widget with a main colour.
class Graphic : public Widget {
public:
    explicit Graphic(Color color = {}) : color(color) {}

    Color color;
};

/// Limits the drawing and input of its node's children to its rectangle.
class Clip : public Widget {};

/// Makes its node and all below it swell and shrink a little, to draw the eye.
class Pulse : public Widget {
public:
    explicit Pulse(float swell = 0.06f, float period = 1.1f) : swell(swell), period(period) {}

    void Adjust(Appearance& appearance) const override;

private:
    float swell;
    float period;
};

} // namespace engine
