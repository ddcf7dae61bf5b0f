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

inline bool Sees(const std::string& text) {
    const auto texts = engine::inspection::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return shown.text == text; });
}

} // namespace test
