#pragma once

#include "contracts/common.h"

namespace game {

class GameManager;
struct ApplicationServices;

/// Everything but the levels: the managers, the player's vehicle and all screens. The composition root
/// connects them as the scene's first frame begins.
GameManager& BuildMainScene(Node& root, const ApplicationServices& services);

} // namespace game
