#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright orthographic view of the world, centred on its node.
class Camera : public Component {
public:
    explicit Camera(float orthographicSize) : orthographicSize(orthographicSize) {}
    ~Camera() override;

    /// Of the active cameras the one that became active last, or null.
    static Camera* Main();

    Rect VisibleArea() const;
    /// Screen points are pixels from the bottom left.
    Transform WorldToPixels() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Half of the visible height, in world units.
    float orthographicSize;
    Color background = colors::ink;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
