#pragma once

#include "app/debug/debug_panel.h"

namespace game {

/// The cheat panel behind a button at the left edge, stat sliders beside the garage's info panel, and the
/// screenshot key, which saves into the data folder. For a finished main scene.
void BuildDebugTools(Node& root, GameManager& gameManager, const DebugPanel::Settings& settings = {});

} // namespace game
