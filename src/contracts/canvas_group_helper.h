#pragma once

#include "engine/ui/canvas_group.h"

namespace game::CanvasGroupHelper {

/// Shows or hides a panel at once, together with its input.
inline void OpenCG(engine::CanvasGroup& canvasGroup, bool val) {
    canvasGroup.alpha = val ? 1 : 0;
    canvasGroup.blocksRaycasts = val;
    canvasGroup.interactable = val;
}

} // namespace game::CanvasGroupHelper
