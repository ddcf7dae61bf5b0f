#pragma once

#include "engine/platform/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// Takes each pointer to the control that it pressed, the wheel to the scroll view under it, and keys to
/// the text field that is being edited.
class InputRouter {
public:
    /// This frame's events.
    void Deliver();

    Ref<InputField> editedField;

private:
    struct Press {
        int id;
        Vec2 start;
        /// Null when the press hit nothing that answers, or was cancelled.
        Ref<Control> target;
        /// Takes the pointer over once it has been dragged along.
        Ref<ScrollView> scroller;
    };

    void Handle(const PointerEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const WheelEvent& event);

    void BeginPress(const PointerEvent& event);
    void Drag(Press& press, Vec2 position);
    void EndPress(const PointerEvent& event);
    bool IsFree(const Control* control) const;
    void LetGoOfHiddenControls();
    void SetHovered(Control* control);

    std::vector<Press> presses;
    Ref<Control> hovered;
    bool mouseMoved = false;
};

} // namespace engine
