#pragma once

#include "contracts/common.h"

namespace game {

class NamePanel;

/// The plates above the vehicles, on a canvas of their own behind the rest of the interface.
NamePanel& BuildNamePlates(Node& parent);

} // namespace game
