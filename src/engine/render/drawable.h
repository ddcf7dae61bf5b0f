#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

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

    Sorting sorting;
};

} // namespace engine
