#pragma once

#include "app/debug/debug_panel.h"

namespace game {

class InfoPanel;

/// The cheat panel behind a tab at the top, stat sliders beside the garage's info panel, and the screenshot
/// key, which saves into the data folder.
void BuildDebugTools(Node& parent, const DebugTargets& targets, InfoPanel& infoPanel,
                     const DebugPanel::Settings& settings = {});

} // namespace game
