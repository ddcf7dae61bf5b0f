#pragma once

#include "contracts/common.h"
#include "engine/ui/placement.h"

namespace engine {
class Image;
}

namespace game {

/// A big monitor on which a missile flies over the sea; returns the missile, which has no picture yet. All
/// its movement is worked out while drawing, so it costs nothing when it is hidden.
engine::Image& BuildFlightPreview(Node& parent, const engine::Placement& at);

} // namespace game
