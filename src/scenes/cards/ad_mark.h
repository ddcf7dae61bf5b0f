#pragma once

#include "contracts/ads.h"
#include "engine/ui/placement.h"

namespace game {

inline const engine::Placement adMarkPlace = engine::At(engine::Anchor::TopRight, {10, 12}, {58, 58});

/// Says that a button costs an ad: a play mark on its corner, and a cover while no ad is loaded.
void MarkAsAd(Node& button, PLACEMENT_TYPE placement);

} // namespace game
