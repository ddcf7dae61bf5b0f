#pragma once

#include "contracts/common.h"
#include "engine/ui/placement.h"

namespace game {

class RewardGoldButton;

/// Its button is named "free_gold". Without a placement it stands to the left of the lobby's coin panel.
RewardGoldButton& BuildFreeGoldButton(Node& parent, std::optional<engine::Placement> at = {});

} // namespace game
