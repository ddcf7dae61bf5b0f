#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;
struct Transform;

/// Back to front. Within one layer and order, the scene tree's order decides.
struct Sorting {
    int layer = 0;
    int order = 0;
};

/// A component that is seen through the camera.
class Drawable : public Component {
public:
    explicit Drawable(Sorting sorting) : sorting(sorting) {}

    /// The painter's transform is that of this component's node.
    virtual void Draw(Painter& painter) const = 0;

    /// Drawables of equal sorting all draw their first pass before any draws its second, so that many meshes
    /// of the same materials take one batch for each material.
    virtual int PassCount() const { return 1; }
    /// What the renderer calls. Unless overridden, it sets the node's transform and calls `Draw`.
    virtual void DrawPass(Painter& painter, const Transform& worldToPixels, int pass) const;

    Sorting sorting;
};

} // namespace engine
