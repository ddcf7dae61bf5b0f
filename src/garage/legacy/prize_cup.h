#pragma once

#include "contracts/common.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// A cup that tumbles down the screen and vanishes once it is below its target.
class PrizeCup : public engine::Component {
public:
    /// Its speeds are canvas units and degrees a second.
    PrizeCup(const Node& target, float fallSpeed, float rotateSpeed);

    void Fall();
    /// Back at its start, upright and unseen.
    void Reset();
    void Update() override;

private:
    const Node& target;
    float fallSpeed;
    float rotateSpeed;
    engine::CanvasGroup& cg;
    engine::RectTransform& rt;
    Vec2 startPose;
    bool isFalling = false;
};

} // namespace game
