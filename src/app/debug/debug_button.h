#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class Graphic;
} // namespace engine

namespace game {

/// A button that switches something on and off, and shows by its colour which it is.
class DebugButton : public engine::Component {
public:
    DebugButton(engine::Button& button, engine::Graphic& img, Color onColor, Color offColor);

    /// The action hears each click, but not the start state.
    void Init(std::function<void(bool)> action, bool isOn);
    /// For one of a row of switches that share an action.
    void Init(std::function<void(bool, int)> action, int index, bool isOn);

private:
    void Toggle();
    void Set(bool isOn);

    engine::Graphic& img;
    Color onColor;
    Color offColor;
    std::function<void(bool)> onToggled;
    bool val = false;
};

} // namespace game
