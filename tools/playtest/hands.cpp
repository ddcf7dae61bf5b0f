/*
 * Turns taps and stick movements into pointer events for the engine's input. Clicks act as the
 * mouse, while each stick has its own finger and a Thumb that remembers the joystick and the last
 * position. Push fills in that Thumb, later calls move it, and Release or LetGoOfLostSticks clears
 * it.
 */
#include "playtest/hands.h"

#include "engine/platform/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "playtest/eyes.h"

namespace playtest {
namespace {

using engine::PointerEvent;
using engine::Vec2;
using Phase = PointerEvent::Phase;

constexpr Vec2 offScreen{-1, -1};

void Send(Phase phase, int pointerId, Vec2 position) {
    engine::Input::Instance().Push(PointerEvent{.phase = phase, .id = pointerId, .position = position});
}

// The ids are 0 and 1, which other simulated touches have to avoid.
int FingerOf(Stick stick) {
    return static_cast<int>(stick);
}

} // namespace

// All in one frame, so that a button which is still sliding in cannot slip from under the pointer. The mouse
// then leaves, or every picture would show a hovered button.
void Hands::Click(Vec2 position) {
    for (const Phase phase : {Phase::Move, Phase::Down, Phase::Up})
        Send(phase, PointerEvent::mouseId, position);
    Send(Phase::Move, PointerEvent::mouseId, offScreen);
}

bool Hands::TryTap(const std::string& label) {
    std::optional<engine::inspection::ScrollHint> scrollHint;
    for (const engine::inspection::VisibleButton& button : ButtonsLabelled(label)) {
        if (button.pressPoint) {
            Click(*button.pressPoint);
            return true;
        }
        // Keeps the hint of the frontmost match that has one. It is used only if no match can be
        // pressed, and the result is still false, so the caller has to try again after a frame.
        if (!scrollHint)
            scrollHint = button.scrollHint;
    }
    if (scrollHint)
        engine::Input::Instance().Push(engine::WheelEvent{scrollHint->position, scrollHint->notches});
    return false;
}

// The first call ignores the direction: it only puts the thumb down and returns false, as it does
// when no stick can be pressed. Call it again after a frame to steer.
bool Hands::Push(Stick stick, Vec2 direction) {
    Thumb& thumb = ThumbOn(stick);
    if (thumb.isDown) {
        // Remembered because Release lifts the thumb at this very spot.
        thumb.position = thumb.joystick->ScreenPointFor(direction);
        Send(Phase::Move, FingerOf(stick), thumb.position);
        return true;
    }

    const std::string_view prefix = stick == Stick::Move ? "move" : "gun";
    for (engine::Joystick* joystick : engine::SceneRoot().GetInChildren<engine::Joystick>()) {
        if (!joystick->GetNode().name.starts_with(prefix))
            continue;
        if (const std::optional<Vec2> point = engine::inspection::PressPoint(*joystick)) {
            thumb = {.joystick = joystick, .position = *point, .isDown = true};
            Send(Phase::Down, FingerOf(stick), *point);
            break;
        }
    }
    return false;
}

// Sends nothing for a thumb that is not down, so it may be called at any time.
void Hands::Release(Stick stick) {
    Thumb& thumb = ThumbOn(stick);
    if (thumb.isDown)
        Send(Phase::Up, FingerOf(stick), thumb.position);
    thumb = {};
}

// A joystick learns of its press only in the next frame. Called between Push and that frame, this
// would lift the thumb straight away.
void Hands::LetGoOfLostSticks() {
    for (const Stick stick : {Stick::Move, Stick::Gun})
        if (const Thumb& thumb = ThumbOn(stick); !thumb.joystick || !thumb.joystick->IsHeld())
            Release(stick);
}

} // namespace playtest
