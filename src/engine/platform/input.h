#pragma once

#include "engine/core/maths.h"
#include "engine/core/single_instance.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Keys by their position on the keyboard.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Backspace, B, F, X, Y };
enum class MouseButton { Left, Right };

/// A finger, or the mouse as one. Positions are window pixels from the bottom left.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    static constexpr int mouseId = -1;

    Phase phase;
    int id = mouseId;
    Vec2 position;
    MouseButton button = MouseButton::Left;
};

struct KeyEvent {
    Key key;
    bool isDown;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    Vec2 position;
    Vec2 notches;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

/// Collects events between logic frames and holds the state of keys and mouse during one.
class Input : public SingleInstance<Input> {
public:
    void Push(InputEvent event);
    /// Makes the pushed events this frame's.
    void BeginFrame();
    const std::vector<InputEvent>& Events() const { return events; }
    /// Lets go of every key and pointer, as when the window loses focus.
    void ReleaseAll();

    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    bool IsHeld(MouseButton button) const;
    bool WentDown(MouseButton button) const;
    /// WASD and the arrows; each component is -1, 0 or 1.
    Vec2 Axes() const;
    Vec2 MousePosition() const { return mousePosition; }
    Vec2 WheelNotches() const;

    /// The size of the drawing surface in pixels.
    Vec2 screenSize{1280, 720};
    /// While false, only the first pointer that is down reaches the widgets.
    bool multiTouchEnabled = true;
    /// Set by a text field that has the focus, so that the window can offer its keyboard.
    bool wantsTextInput = false;

private:
    void Track(const KeyEvent& event);
    void Track(const PointerEvent& event);

    std::vector<InputEvent> pending;
    std::vector<InputEvent> events;
    std::vector<Key> heldKeys;
    /// The latest event of each finger and mouse button that is down.
    std::vector<PointerEvent> heldPointers;
    Vec2 mousePosition;
};

} // namespace engine
