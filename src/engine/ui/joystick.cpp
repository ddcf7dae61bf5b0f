/*
 * Turns a pointer's offset from the background's centre into a direction and moves the handle to
 * match. Keys take the same path: `FollowKeys` makes up pointer positions with `ScreenPointFor`
 * and calls the pointer handlers, so overrides see keys and fingers alike. `isHeld` covers both
 * sources, while `isHeldByKeys` marks a hold that the keys must also end.
 */
#include "engine/ui/joystick.h"

#include "engine/platform/input.h"

namespace engine {

Joystick::Joystick(JoystickWidgets widgets, const JoystickSettings& settings)
    : settings(settings), background(widgets.background), handle(widgets.handle),
      restPosition(background.AnchoredPosition()) {}

void Joystick::ResetInput() {
    direction = {0, 0};
    handle.SetAnchoredPosition({0, 0});
}

// The inverse of `OnDrag`: for (1, 0) on a background 200 wide it gives the point 100 units right
// of the centre.
Vec2 Joystick::ScreenPointFor(Vec2 wantedDirection) const {
    return background.LocalToScreen(background.LocalRect().Center() +
                                    wantedDirection * background.Size().x / 2.f);
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    // Set before `OnDrag`, which ignores a stick that is not held. A finger arriving during a hold
    // by keys takes it over.
    isHeld = true;
    isHeldByKeys = false;
    OnDrag(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
    const float radius = background.Size().x / 2;
    if (!isHeld || radius <= 0)
        return;
    Vec2 push = (background.ScreenToLocal(pointer.position) - background.LocalRect().Center()) / radius;
    if (settings.axisOptions == AxisOptions::Horizontal)
        push.y = 0;
    if (settings.axisOptions == AxisOptions::Vertical)
        push.x = 0;
    // A push of (3, 4) becomes (0.6, 0.8).
    if (Length(push) > 1)
        push = Normalized(push);

    // The dead zone silences only the direction; the handle still follows. With a radius of 100
    // and a range of 0.62 it travels at most 62.
    direction = Length(push) > settings.deadZone ? push : Vec2{0, 0};
    handle.SetAnchoredPosition(push * radius * settings.handleRange);
}

void Joystick::OnPointerUp(const Pointer&) {
    isHeld = isHeldByKeys = false;
    ResetInput();
}

void Joystick::OnPointerCancel() {
    if (isHeld)
        background.SetAnchoredPosition(restPosition);
    // The qualified call bypasses a subclass's `OnPointerUp`, so a cancellation is not mistaken
    // for a release.
    Joystick::OnPointerUp({});
}

void Joystick::Update() {
    // While nothing holds the stick, wherever the background stands becomes the place that a
    // cancellation returns it to.
    if (!isHeld)
        restPosition = background.AnchoredPosition();
    if (isHeldByKeys || (settings.followsKeys && !isHeld))
        FollowKeys();
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screen) const {
    const Node& node = background.GetNode();
    // The background's centre in the stick's own space, which holds only while the background is a
    // direct child.
    const Vec2 centre = node.LocalPosition() + background.LocalRect().Center();
    return background.AnchoredPosition() + GetRect().ScreenToLocal(screen) - centre;
}

void Joystick::OnDisable() {
    OnPointerCancel();
}

void Joystick::FollowKeys() {
    const Input& input = Input::Instance();
    // Typing counts as no keys pushed, so a stick held by keys is released when a text field takes
    // them.
    const Vec2 keys = input.wantsTextInput ? Vec2{0, 0} : Normalized(input.Axes());
    const bool isPushed = keys != Vec2{0, 0};
    if (!isPushed && !isHeldByKeys)
        return;
    if (!IsInteractable()) {
        OnPointerCancel();
        return;
    }

    const Vec2 centre = ScreenPointFor({0, 0});
    if (!isHeldByKeys) {
        OnPointerDown({centre});
        // Set after the press, which clears it, and copied from `isHeld` in case an override did
        // not take the press.
        isHeldByKeys = isHeld;
    }
    if (isPushed)
        OnDrag({ScreenPointFor(keys)});
    else
        OnPointerUp({centre});
}

} // namespace engine
