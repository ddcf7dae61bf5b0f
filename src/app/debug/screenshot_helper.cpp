/*
 * Polls the keyboard every frame and saves the screen under a name built from a counter and the
 * screen size.
 */
#include "app/debug/screenshot_helper.h"

#include "engine/platform/input.h"
#include "engine/render/renderer.h"

#include <fmt/core.h>

namespace game {

void ScreenshotHelper::Update() {
    const engine::Input& input = engine::Input::Instance();
    if (!input.WentDown(engine::Key::F) || input.wantsTextInput)
        return;
    const engine::Vec2i size(input.screenSize);
    // The counter starts at 0 and stands directly before the width: `screen  01920x1080.png`.
    engine::SaveScreenshot(fmt::format("{}/screen  {}{}x{}.png", folder, iter++, size.x, size.y));
}

} // namespace game
