/*
 * Keeps the state and the colour of a switch in step and tells an action about clicks. Set changes
 * both together; Init uses it silently, while Toggle calls the action afterwards.
 */
#include "app/debug/debug_button.h"

#include "engine/ui/button.h"

namespace game {

DebugButton::DebugButton(engine::Button& button, engine::Graphic& img, Color onColor, Color offColor)
    : img(img), onColor(onColor), offColor(offColor) {
    button.onClick.Subscribe(*this, &DebugButton::Toggle);
}

void DebugButton::Init(std::function<void(bool)> action, bool isOn) {
    onToggled = std::move(action);
    Set(isOn);
}

void DebugButton::Init(std::function<void(bool, int)> action, int index, bool isOn) {
    // Binds the index into the action, so Toggle has only one form to call.
    Init([action = std::move(action), index](bool value) { action(value, index); }, isOn);
}

void DebugButton::Toggle() {
    // Before Init a click changes nothing, not even the colour.
    if (!onToggled)
        return;
    // Comes before the action, which thus hears the new state: a click on a switch that is off
    // reports true.
    Set(!val);
    onToggled(val);
}

void DebugButton::Set(bool isOn) {
    val = isOn;
    img.color = isOn ? onColor : offColor;
}

} // namespace game
