#pragma once

#include "contracts/common.h"
#include "engine/ui/widget.h"

namespace game {

/// Rocks, shifts and turns a widget as it is drawn. It goes by the real clock, so it also moves while the
/// game is paused or suspended.
class Sway : public engine::Widget {
public:
    struct Motion {
        /// How far it goes and tilts to either side.
        Vec2 reach{0, 0};
        float tilt = 0;
        float period = 3;
        /// Degrees a second, on top of the tilt.
        float spin = 0;
    };

    explicit Sway(const Motion& motion) : motion(motion) {}

    void Adjust(engine::Appearance& appearance) const override;

private:
    Motion motion;
};

} // namespace game
