#pragma once

#include "engine/core/maths.h"
#include "engine/core/object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Control;
} // namespace engine

/// What a player can see and press, for tools that play through real pointer events. It changes nothing.
/// All points and boxes are screen pixels.
namespace engine::inspection {

struct VisibleText {
    std::string text;
    std::string nodeName;
    Rect screenRect;
};

/// Push a `WheelEvent` with these values, let some frames pass and look again.
struct ScrollHint {
    Vec2 position;
    Vec2 notches;
};

/// A button, text field or slider.
struct VisibleButton {
    Ref<Control> control;
    /// The first of `texts`, or empty.
    std::string label;
    /// Every text shown on it.
    std::vector<std::string> texts;
    std::string nodeName;
    Rect screenRect;
    bool interactable = true;
    /// Where a press really reaches it; none while it is covered, out of view or not interactable.
    std::optional<Vec2> pressPoint;
    /// Set when it lies outside the view of a scroll view that can be reached.
    std::optional<ScrollHint> scrollHint;
};

/// Back to front. A text behind a panel is listed; one that is off the screen or clipped away is not.
std::vector<VisibleText> VisibleTexts();
/// Back to front, with those that are scrolled out of view.
std::vector<VisibleButton> VisibleButtons();

/// Where a press really reaches the control: for a stick, at its centre if possible.
std::optional<Vec2> PressPoint(const Control& control);

} // namespace engine::inspection
