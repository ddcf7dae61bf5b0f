#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"

#include <array>
#include <string>

namespace engine {
class Joystick;
}

namespace playtest {

enum class Stick { Move, Gun };

/// The player's hands: a thumb for each stick, and the mouse for the rest. They only push input events, which
/// the game sees in its next frame.
class Hands {
public:
    void Click(engine::Vec2 position);
    /// Clicks the frontmost uncovered button with that text or node name. False when there is none; if one is
    /// only out of view, this scrolls towards it.
    bool TryTap(const std::string& label);

    /// One frame's movement of a thumb: down on the stick if it is not there yet, otherwise over to that
    /// direction. True for the latter.
    bool Push(Stick stick, engine::Vec2 direction);
    void Release(Stick stick);
    /// After each frame. A thumb left on a stick that has gone would block single-touch screens.
    void LetGoOfLostSticks();

private:
    struct Thumb {
        engine::Ref<engine::Joystick> joystick;
        engine::Vec2 position;
        bool isDown = false;
    };

    Thumb& ThumbOn(Stick stick) { return thumbs[static_cast<int>(stick)]; }

    std::array<Thumb, 2> thumbs;
};

} // namespace playtest
