#pragma once

#include "garage/shop/views/info_panel.h"

namespace game {

/// A column that fills `parent`, with a line of the given height for each stat that parts have.
StatLines BuildStatLines(Node& parent, float lineHeight);

} // namespace game
