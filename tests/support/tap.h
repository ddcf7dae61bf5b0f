#pragma once

#include "engine/platform/input.h"
#include "engine/ui/inspection.h"

#include <algorithm>

namespace test {

/// Presses and releases the first button of that node name, for the next frame to deliver. False when
/// none can be reached.
inline bool PressButton(const std::string& nodeName) {
    using Phase = engine::PointerEvent::Phase;
    for (const auto& button : engine::inspection::VisibleButtons())
        if (button.nodeName == nodeName && button.pressPoint) {
            for (const Phase phase : {Phase::Down, Phase::Up})
                engine::Input::Instance().Push(engine::PointerEvent{phase, 0, *button.pressPoint});
            return true;
        }
    return false;
}

/// The node names of the buttons that a press would reach.
inline std::vector<std::string> Pressable() {
    std::vector<std::string> names;
    for (const auto& button : engine::inspection::VisibleButtons())
        if (button.pressPoint)
            names.push_back(button.nodeName);
    return names;
}

/// The texts on the screen, back to front.
inline std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& shown : engine::inspection::VisibleTexts())
        texts.push_back(shown.text);
    return texts;
}

inline bool Sees(const std::string& text) {
    return std::ranges::count(Texts(), text) > 0;
}

} // namespace test
