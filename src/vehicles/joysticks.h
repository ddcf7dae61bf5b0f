#pragma once

#include "contracts/common.h"
#include "engine/ui/joystick.h"

namespace game {

/// A stick that stays where it is, and tells of presses and releases.
class FixedJoystick : public engine::Joystick {
public:
    using Joystick::Joystick;

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    Event<> onPointerDown;
    /// After the input has gone back to zero.
    Event<> onPointerUpAction;
};

/// A stick that jumps under the finger, and goes home when it is let go.
class FloatingJoystick : public FixedJoystick {
public:
    using FixedJoystick::FixedJoystick;

    void Start() override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerCancel() override;

private:
    void GoHome();
};

} // namespace game
