#pragma once

#include "contracts/common.h"

namespace game {

class UpgradeTreeContainer;

/// The lobby's button fills `buttonSlot`. The screen that it opens fills `parent`, a rectangle on a canvas,
/// and leaves the top right corner to the coin panel.
UpgradeTreeContainer& BuildUpgradeTree(Node& buttonSlot, Node& parent);

} // namespace game
