#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
}

namespace game {

class SetupCanvas;

/// In the top left corner of `parent`, and named "settings".
engine::Button& BuildSettingsGear(Node& parent);

/// On a canvas of its own. The localisation must have been built.
SetupCanvas& BuildSettingsScreen(Node& root, engine::Button& lobbyGear, engine::Button& matchGear);

} // namespace game
