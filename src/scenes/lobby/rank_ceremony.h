#pragma once

#include "contracts/common.h"

namespace game {

class RankUiAnimationPanel;

/// Fills `parent`, a rectangle on a canvas.
RankUiAnimationPanel& BuildRankCeremony(Node& parent);

} // namespace game
