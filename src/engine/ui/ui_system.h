#pragma once

#include "engine/core/single_instance.h"

namespace engine {

class Painter;

/// Runs the canvases: hands them input, lays them out and draws them.
class UiSystem : public SingleInstance<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// Delivers this frame's events of `Input` to the widgets.
    void DeliverInput();
    void Layout();
    void Draw(Painter& painter) const;
};

} // namespace engine
