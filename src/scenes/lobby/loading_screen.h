#pragma once

#include "contracts/common.h"

namespace engine {
class CanvasGroup;
}

namespace game {

struct LoadingScreen {
    /// The whole screen, on a canvas of its own. It starts out shown.
    engine::CanvasGroup& group;
    /// The sign that says that the game is loading; the logo and the sea are not part of it.
    engine::CanvasGroup& loadImg;
};

LoadingScreen BuildLoadingScreen(Node& parent);

} // namespace game
