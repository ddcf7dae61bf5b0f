#pragma once

#include "engine/platform/input.h"

#include <optional>

union SDL_Event;

namespace engine {

/// SDL reports the mouse in points from the top left; on a dense display a point is several pixels.
struct WindowMetrics {
    Vec2 points;
    Vec2 pixels;
};

/// The input that an SDL event stands for, if any.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const WindowMetrics& window);

} // namespace engine
