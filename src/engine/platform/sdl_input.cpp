/*
 * Turns SDL events into the engine's own input events, or into nothing when the game has no use
 * for them. TranslateInput picks a helper by the event's type, and the helpers drop what would be
 * doubled or meaningless. Positions of the mouse, the wheel and fingers all pass through
 * PixelAtFraction, so they come out in pixels from the bottom left, whichever unit SDL used.
 * Nothing is remembered between events; the window's size comes in with each call.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

namespace engine {
namespace {

using Phase = PointerEvent::Phase;
using Translation = std::optional<InputEvent>;

// Scancodes name places on the keyboard, so W, A, S and D stay together on any layout. Both Enter
// keys give the same Key.
constexpr std::pair<SDL_Scancode, Key> keys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_B, Key::B},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},
};

// SDL counts y from the top and the result counts from the bottom, hence the flip: in a window of
// 1920x1080 pixels, the fraction (0.25, 0.25) becomes (480, 810).
Vec2 PixelAtFraction(Vec2 fraction, const WindowMetrics& window) {
    return Vec2{fraction.x, 1 - fraction.y} * window.pixels;
}

// Going through a fraction cancels the display's density: x 320 in a window 640 points wide is
// 0.5, which is pixel 640 if the window has 1280 pixels across.
Vec2 PixelAtPoint(int x, int y, const WindowMetrics& window) {
    return PixelAtFraction(Vec2(x, y) / window.points, window);
}

Translation FromKey(const SDL_KeyboardEvent& event) {
    // Only erasing text goes on while the key is held.
    if (event.repeat && event.keysym.scancode != SDL_SCANCODE_BACKSPACE)
        return {};
    for (const auto& [scancode, key] : keys)
        if (scancode == event.keysym.scancode)
            return KeyEvent{key, event.state == SDL_PRESSED};
    return {};
}

// SDL repeats the first finger as mouse events, which would count it twice.
Translation FromButton(const SDL_MouseButtonEvent& event, const WindowMetrics& window) {
    if (event.which == SDL_TOUCH_MOUSEID ||
        (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT))
        return {};
    return PointerEvent{.phase = event.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                        .position = PixelAtPoint(event.x, event.y, window),
                        .button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right};
}

Translation FromMotion(const SDL_MouseMotionEvent& event, const WindowMetrics& window) {
    // The finger's own motion event already reports this move.
    if (event.which == SDL_TOUCH_MOUSEID)
        return {};
    return PointerEvent{.phase = Phase::Move, .position = PixelAtPoint(event.x, event.y, window)};
}

Translation FromFinger(const SDL_TouchFingerEvent& event, Phase phase, const WindowMetrics& window) {
    // A finger on a touch pad is not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return {};
    // SDL's finger id has 64 bits. The mask keeps the low 31, so the id fits an int and is not
    // negative, and it stays the same from down to up.
    return PointerEvent{.phase = phase,
                        .id = static_cast<int>(event.fingerId & SDL_MAX_SINT32),
                        .position = PixelAtFraction({event.x, event.y}, window)};
}

} // namespace

Translation TranslateInput(const SDL_Event& event, const WindowMetrics& window) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    // Typed text comes apart from the key events, so one key press can give both a KeyEvent and a
    // TextEvent.
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromButton(event.button, window);
    case SDL_MOUSEMOTION: return FromMotion(event.motion, window);
    case SDL_MOUSEWHEEL:
        // The precise amounts keep the fractions of a notch that touch pads and smooth wheels
        // send.
        return WheelEvent{PixelAtPoint(event.wheel.mouseX, event.wheel.mouseY, window),
                          {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return FromFinger(event.tfinger, Phase::Down, window);
    case SDL_FINGERMOTION: return FromFinger(event.tfinger, Phase::Move, window);
    case SDL_FINGERUP: return FromFinger(event.tfinger, Phase::Up, window);
    default: return {};
    }
}

} // namespace engine
