/*
 * Buffers input events and turns them into per-frame state. Push only queues; BeginFrame makes the
 * queue the current frame's events and replays them through Track to update held keys, held
 * pointers and the mouse position. The queries then read either that held state or the frame's
 * events, so their answers do not change until the next BeginFrame.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

template <typename Kind, typename Predicate>
bool AnyOf(const std::vector<InputEvent>& events, Predicate matches) {
    return std::ranges::any_of(events, [&](const InputEvent& event) {
        const Kind* ofKind = std::get_if<Kind>(&event);
        return ofKind && matches(*ofKind);
    });
}

bool IsFrom(const PointerEvent& event, MouseButton button) {
    return event.id == PointerEvent::mouseId && event.button == button;
}

} // namespace

void Input::Push(InputEvent event) {
    pending.push_back(std::move(event));
}

void Input::BeginFrame() {
    events.swap(pending);
    pending.clear();
    for (const InputEvent& event : events) {
        if (const auto* key = std::get_if<KeyEvent>(&event))
            Track(*key);
        else if (const auto* pointer = std::get_if<PointerEvent>(&event))
            Track(*pointer);
    }
}

void Input::Track(const KeyEvent& event) {
    // Erasing first keeps each key in the list once, even when a held key repeats its down event.
    std::erase(heldKeys, event.key);
    if (event.isDown)
        heldKeys.push_back(event.key);
}

void Input::Track(const PointerEvent& event) {
    if (event.id == PointerEvent::mouseId)
        mousePosition = event.position;
    // A move updates every entry with its id, so with both mouse buttons down both follow. Without
    // a press it adds nothing.
    if (event.phase == Phase::Move) {
        for (PointerEvent& held : heldPointers)
            if (held.id == event.id)
                held.position = event.position;
        return;
    }
    // Id and button together identify an entry: letting go of the left mouse button leaves the
    // right one held.
    std::erase_if(heldPointers, [&](const PointerEvent& held) {
        return held.id == event.id && held.button == event.button;
    });
    if (event.phase == Phase::Down)
        heldPointers.push_back(event);
}

void Input::ReleaseAll() {
    // A press that no frame has seen yet must be released too, so look ahead through the pending events.
    std::vector<Key> keys = heldKeys;
    std::vector<PointerEvent> pointers = heldPointers;
    for (const InputEvent& event : pending) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown)
            keys.push_back(key->key);
        if (const auto* pointer = std::get_if<PointerEvent>(&event); pointer && pointer->phase == Phase::Down)
            pointers.push_back(*pointer);
    }

    // Releases are queued behind the presses they end and take effect at the next BeginFrame. They
    // are pushed only now because Push appends to the list that the loop above walks.
    for (const Key key : keys)
        Push(KeyEvent{key, false});
    for (PointerEvent pointer : pointers) {
        pointer.phase = Phase::Cancel;
        Push(pointer);
    }
}

bool Input::IsHeld(Key key) const {
    return std::ranges::find(heldKeys, key) != heldKeys.end();
}

// Looks at events, not at the held state, so a key pressed and released within one frame still
// counts.
bool Input::WentDown(Key key) const {
    return AnyOf<KeyEvent>(events, [&](const KeyEvent& event) { return event.key == key && event.isDown; });
}

bool Input::IsHeld(MouseButton button) const {
    return std::ranges::any_of(heldPointers, [&](const PointerEvent& held) { return IsFrom(held, button); });
}

bool Input::WentDown(MouseButton button) const {
    return AnyOf<PointerEvent>(events, [&](const PointerEvent& event) {
        return event.phase == Phase::Down && IsFrom(event, button);
    });
}

Vec2 Input::Axes() const {
    // Opposite keys cancel out, and two keys for one direction count once. A diagonal is (1, 1),
    // which is longer than 1.
    const auto either = [&](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

Vec2 Input::WheelNotches() const {
    Vec2 notches{0, 0};
    for (const InputEvent& event : events)
        if (const auto* wheel = std::get_if<WheelEvent>(&event))
            notches += wheel->notches;
    return notches;
}

} // namespace engine
