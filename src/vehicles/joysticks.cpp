/*
 * Turns presses and releases of an on-screen stick into events, after the engine's joystick has
 * handled them. The floating kind moves its background to the finger on a press and back to its
 * start on release or cancel, so both ends of a touch go through `GoHome` or the press handler.
 */
#include "vehicles/joysticks.h"

#include "engine/ui/rect_transform.h"

namespace game {
namespace {

/// From the bottom right corner of the stick's area.
const Vec2 startPose{-250, 250};

} // namespace

void FixedJoystick::OnPointerDown(const engine::Pointer& pointer) {
    Joystick::OnPointerDown(pointer);
    onPointerDown.Raise();
}

void FixedJoystick::OnPointerUp(const engine::Pointer& pointer) {
    Joystick::OnPointerUp(pointer);
    onPointerUpAction.Raise();
}

void FloatingJoystick::Start() {
    GoHome();
}

void FloatingJoystick::OnPointerDown(const engine::Pointer& pointer) {
    // Moved before the press is passed on, so the base handler and the listeners find the
    // background already under the finger.
    background.SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
    FixedJoystick::OnPointerDown(pointer);
}

void FloatingJoystick::OnPointerUp(const engine::Pointer& pointer) {
    GoHome();
    FixedJoystick::OnPointerUp(pointer);
}

void FloatingJoystick::OnPointerCancel() {
    GoHome();
    FixedJoystick::OnPointerCancel();
}

void FloatingJoystick::GoHome() {
    background.SetAnchoredPosition(startPose);
}

} // namespace game
