#pragma once

#include "engine/ui/control.h"

namespace engine {

enum class AxisOptions { Both, Horizontal, Vertical };

struct JoystickWidgets {
    /// A child of the stick's node. Its centre is the stick's zero and its half width full deflection.
    RectTransform& background;
    /// A centred child of the background.
    RectTransform& handle;
};

struct JoystickSettings {
    /// How far the handle travels, as a share of the background's radius.
    float handleRange = 0.62f;
    float deadZone = 0.12f;
    AxisOptions axisOptions = AxisOptions::Both;
    /// WASD and the arrows press, push and release it as a finger would.
    bool followsKeys = false;
};

/// An on-screen stick that is pressed anywhere in its node's rectangle. When it is hidden or deactivated
/// while held it returns to rest, without `OnPointerUp`.
class Joystick : public Control {
public:
    explicit Joystick(JoystickWidgets widgets, const JoystickSettings& settings = {});

    /// At most 1 long; zero while released or inside the dead zone.
    Vec2 Direction() const { return direction; }
    bool IsHeld() const { return isHeld; }
    void ResetInput();

    RectTransform& Background() const { return background; }
    /// The screen point at which a finger gives that direction.
    Vec2 ScreenPointFor(Vec2 wantedDirection) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;
    void Update() override;

    JoystickSettings settings;

protected:
    /// The background's anchored position that puts its centre under a screen point.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screen) const;
    void OnDisable() override;

    RectTransform& background;
    RectTransform& handle;

private:
    void FollowKeys();

    Vec2 direction{0, 0};
    Vec2 restPosition;
    bool isHeld = false;
    bool isHeldByKeys = false;
};

} // namespace engine
